#include "double_byte.h"

#include <windows.h>

namespace {

CodePageCharacters::LeadBytes AnsiLeadBytes()
{
    CodePageCharacters::LeadBytes leadBytes;
    CPINFO info{};
    if (!GetSystemMetrics(SM_DBCSENABLED) || !GetCPInfo(CP_ACP, &info))
        return leadBytes;
    // Pairs of first and last lead byte, ended by a pair of zeros.
    for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i]; i += 2)
        for (unsigned byte = info.LeadByte[i]; byte <= info.LeadByte[i + 1]; ++byte)
            leadBytes.set(byte);
    return leadBytes;
}

}  // namespace

AnsiCharacters::AnsiCharacters() : CodePageCharacters(AnsiLeadBytes()) {}

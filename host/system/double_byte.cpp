#include "double_byte.h"

#include <windows.h>

AnsiCharacters::AnsiCharacters()
{
    CPINFO info{};
    if (!GetSystemMetrics(SM_DBCSENABLED) || !GetCPInfo(CP_ACP, &info))
        return;
    // Pairs of first and last lead byte, ended by a pair of zeros.
    for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i]; i += 2)
        for (unsigned byte = info.LeadByte[i]; byte <= info.LeadByte[i + 1]; ++byte)
            leadBytes_.set(byte);
}

bool AnsiCharacters::IsSecondByte(std::string_view text, std::size_t index) const
{
    std::size_t leadRun = 0;
    while (leadRun < index && IsLeadByte(static_cast<unsigned char>(text[index - leadRun - 1])))
        ++leadRun;
    return leadRun % 2 == 1;
}

bool AnsiCharacters::EndsWithSingle(std::string_view text, char c) const
{
    return !text.empty() && text.back() == c && !IsSecondByte(text, text.size() - 1);
}

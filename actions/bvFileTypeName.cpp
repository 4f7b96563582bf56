// bvFileTypeName: the shell's type name of a file, folder or drive.
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <string>

#include "actions.h"
#include "variables.h"

namespace {

static_assert(sizeof(SHFILEINFOA) == 352, "the shell's 32-bit file information record");

// Empty when the shell cannot describe the path.
std::string GetFileTypeName(const char* path)
{
    SHFILEINFOA info{};
    SHGetFileInfoA(path, 0, &info, sizeof info, SHGFI_TYPENAME);
    return std::string(info.szTypeName, strnlen(info.szTypeName, sizeof info.szTypeName));
}

}  // namespace

uint8_t FileTypeNameActionExec(const char* path, const char* resultVariable)
{
    SetVariable(resultVariable, GetFileTypeName(path));
    return 1;
}

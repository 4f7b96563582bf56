// bvParentDir: the parent folder of a file or folder path, from the text alone.
#include <windows.h>

#include <string>
#include <vector>

#include "actions.h"
#include "folder_path.h"
#include "variables.h"

namespace {

// The system's full path of a text, read from nothing on disk; empty when
// the system makes none.  A full path that does not fit MAX_PATH is asked
// for again in a buffer of the size the system names.
std::string FullPath(const std::string& path)
{
    std::vector<char> buffer(MAX_PATH);
    DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length >= buffer.size()) {
        buffer.resize(length);
        length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (length >= buffer.size())
            length = 0;
    }
    return std::string(buffer.data(), length);
}

}  // namespace

uint8_t ParentDirActionExec(const char* path, const char* resultVariable)
{
    // The step ".." after the path's last step leads to the folder above it.
    SetVariable(resultVariable, WithTrailingBackslash(FullPath(std::string(path) + "\\..")));
    return 1;
}

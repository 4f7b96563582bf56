#include "file_handle.h"

#include "failure.h"

HANDLE CreateFileOrThrow(const std::string& path, DWORD access, DWORD share, DWORD disposition)
{
    HANDLE file = CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ThrowLastError();
    return file;
}

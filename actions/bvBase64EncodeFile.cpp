// bvBase64EncodeFile: the Base64 text of a file's bytes.
#include <windows.h>

#include <optional>
#include <string>

#include "actions.h"
#include "base64.h"
#include "caught_error.h"
#include "failure.h"
#include "file_handle.h"
#include "paths.h"
#include "variables.h"

namespace {

constexpr DWORD MostBytesRead = 2147483647;

// All of it from the first byte, at most MostBytesRead bytes.
std::string ReadAllBytes(HANDLE file)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        ThrowLastError();
    const DWORD wanted = size.QuadPart < MostBytesRead ? static_cast<DWORD>(size.QuadPart) : MostBytesRead;
    std::string bytes(wanted, '\0');
    DWORD total = 0;
    while (total < wanted) {
        DWORD got = 0;
        if (!ReadFile(file, &bytes[total], wanted - total, &got, nullptr))
            ThrowLastError();
        if (got == 0)
            break;  // the file shrank meanwhile
        total += got;
    }
    bytes.resize(total);
    return bytes;
}

std::optional<std::string> EncodeFileInto(const std::string& path, const char* resultVariable)
{
    // Held without sharing while it is read; failing to open it is not caught.
    FileHandle file(CreateFileOrThrow(path, GENERIC_READ, 0, OPEN_EXISTING));
    return ErrorRaisedBy([&] { SetVariable(resultVariable, Base64Encode(ReadAllBytes(file.Get()))); });
}

}  // namespace

uint8_t Base64EncodeFileActionExec(const char* path, const char* resultVariable)
{
    if (!FileExists(path))
        return ReportFailure(FileNotExistsMessage(path), resultVariable);
    if (auto error = EncodeFileInto(path, resultVariable))
        return ReportFailure(*error, resultVariable);
    return 1;
}

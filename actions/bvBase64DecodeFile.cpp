// bvBase64DecodeFile: writes the bytes of a Base64 text to a file.
#include <windows.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "actions.h"
#include "base64.h"
#include "caught_error.h"
#include "failure.h"
#include "file_handle.h"
#include "variables.h"

namespace {

// One write of all the bytes; a short write (a full disk) is a failure too.
void WriteAllBytes(HANDLE file, const std::string& bytes)
{
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        ThrowLastError();
    if (written != bytes.size())
        throw std::runtime_error(SystemErrorText(ERROR_DISK_FULL));
}

std::optional<std::string> DecodeInto(const std::string& path, const char* base64Text)
{
    // Created or emptied before anything is decoded, held without sharing;
    // failing to create it is not caught.
    FileHandle file(CreateFileOrThrow(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS));
    return ErrorRaisedBy([&] { WriteAllBytes(file.Get(), Base64Decode(base64Text)); });
}

}  // namespace

uint8_t Base64DecodeFileActionExec(const char* base64Text, const char* path, const char* resultVariable)
{
    if (auto error = DecodeInto(path, base64Text))
        return ReportFailure(*error, resultVariable);
    SetVariable(resultVariable, TrueText);
    return 1;
}

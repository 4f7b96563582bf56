// bvBase64DecodeFile: writes the bytes of a Base64 text to a file.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "actions.h"
#include "base64.h"
#include "caught_error.h"
#include "failure.h"
#include "file_handle.h"
#include "text.h"
#include "variables.h"

namespace {

// Decoded straight from the host's text into one buffer, written once the
// whole text is decoded.
void DecodeAndWrite(HANDLE file, std::string_view base64Text)
{
    std::unique_ptr<char[]> bytes(new char[base64Text.size() / 4 * 3]);
    const std::size_t count = Base64DecodeTo(base64Text, bytes.get());
    WriteFileBytes(file, bytes.get(), count);
}

std::optional<std::string> DecodeInto(const std::string& path, const char* base64Text)
{
    // Created or emptied before anything is decoded, held without sharing;
    // failing to create it is not caught.
    FileHandle file(CreateFileOrThrow(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS));
    return ErrorRaisedBy([&] { DecodeAndWrite(file.Get(), TextView(base64Text)); });
}

}  // namespace

uint8_t Base64DecodeFileActionExec(const char* base64Text, const char* path, const char* resultVariable)
{
    if (auto error = DecodeInto(path, base64Text))
        return ReportFailure(*error, resultVariable);
    SetVariable(resultVariable, TrueText);
    return 1;
}

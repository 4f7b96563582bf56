// bvBase64EncodeFile: the Base64 text of a file's bytes.
#include <windows.h>

#include <algorithm>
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
// A multiple of three, so that the pieces' texts join into the file's text.
constexpr DWORD PieceBytes = 3 * 128 * 1024;

// All of it from the first byte, at most MostBytesRead bytes, read in pieces
// and coded into a text sized once.
std::string EncodedContents(HANDLE file)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        ThrowLastError();
    const DWORD wanted = size.QuadPart < MostBytesRead ? static_cast<DWORD>(size.QuadPart) : MostBytesRead;
    std::string text(Base64TextLength(wanted), '\0');
    std::string piece(std::min(wanted, PieceBytes), '\0');
    char* end = &text[0];
    for (DWORD left = wanted; left > 0;) {
        const DWORD asked = std::min(left, PieceBytes);
        const DWORD got = static_cast<DWORD>(ReadFileInto(file, &piece[0], asked));
        end = Base64EncodeTo({piece.data(), got}, end);
        if (got < asked)
            break;  // the file shrank meanwhile
        left -= got;
    }
    text.resize(end - text.data());
    return text;
}

std::optional<std::string> EncodeFileInto(const std::string& path, const char* resultVariable)
{
    // Held without sharing while it is read; failing to open it is not caught.
    FileHandle file(CreateFileOrThrow(path, GENERIC_READ, 0, OPEN_EXISTING));
    return ErrorRaisedBy([&] { SetVariable(resultVariable, EncodedContents(file.Get())); });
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

#include "wipe.h"

#include <windows.h>

#include <algorithm>

#include "failure.h"
#include "file_handle.h"
#include "random.h"

namespace {

constexpr int OverwritesPerPass = 3;

// ERROR_SUCCESS when the call succeeds, else the error code it left: one of
// its own, never a stale one, and never ERROR_SUCCESS.
template <typename Call>
DWORD ErrorOfCall(Call call)
{
    SetLastError(ERROR_SUCCESS);
    return call() ? ERROR_SUCCESS : LastErrorOfFailedCall();
}

// One overwrite: the whole file from offset 0, the block repeated, then
// flushed.  Stops at the first write or flush that fails and answers its
// error code; ERROR_SUCCESS when all went through.
DWORD OverwriteFile(HANDLE file, const WipeBlock& block)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        ThrowLastError();
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        ThrowLastError();
    for (uint64_t remaining = static_cast<uint64_t>(size.QuadPart); remaining > 0;) {
        DWORD piece = static_cast<DWORD>(std::min<uint64_t>(remaining, block.size()));
        DWORD written = 0;
        if (DWORD error = ErrorOfCall([&] { return WriteFile(file, block.data(), piece, &written, nullptr); }))
            return error;
        if (written != piece)
            return ShortWriteError;
        remaining -= piece;
    }
    return ErrorOfCall([&] { return FlushFileBuffers(file); });
}

// Every overwrite of every pass, each with a new block; the first error code
// ends them.
DWORD OverwritePasses(HANDLE file, uint8_t passes)
{
    WipeBlock block;
    for (int pass = 0; pass <= passes; ++pass) {
        for (int overwrite = 0; overwrite < OverwritesPerPass; ++overwrite) {
            FillRandomBlock(block);
            if (DWORD error = OverwriteFile(file, block))
                return error;
        }
    }
    return ERROR_SUCCESS;
}

// Looks at the path once more: true for a file; false for a folder or for a
// path that is not there, or no longer is.  Any other failure to look is no
// sign of a missing file: its error code is left in `error`, and
// ERROR_GEN_FAILURE when it left none.
bool IsFileToWipe(const std::string& path, DWORD& error)
{
    SetLastError(ERROR_SUCCESS);
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    const DWORD code = LastErrorOfFailedCall();
    if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND)
        error = code;
    return false;
}

}  // namespace

void FillRandomBlock(WipeBlock& block)
{
    for (uint8_t& byte : block)
        byte = static_cast<uint8_t>(RandomBelow(256));
}

DWORD WipeAndDeleteFile(const std::string& path, uint8_t passes)
{
    DWORD lookError = ERROR_SUCCESS;
    if (!IsFileToWipe(path, lookError))
        return lookError;
    ReseedRandom();
    {
        FileHandle file(CreateFileOrThrow(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING));
        // The file is closed and kept when the overwriting fails.
        if (DWORD error = OverwritePasses(file.Get(), passes))
            return error;
    }
    return ErrorOfCall([&] { return DeleteFileA(path.c_str()); });
}

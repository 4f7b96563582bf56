#include "wipe.h"

#include <windows.h>

#include <algorithm>

#include "failure.h"
#include "file_handle.h"
#include "paths.h"
#include "random.h"

namespace {

constexpr int OverwritesPerPass = 3;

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
        if (!WriteFile(file, block.data(), piece, &written, nullptr))
            return GetLastError();
        if (written != piece)
            return ShortWriteError;
        remaining -= piece;
    }
    return FlushFileBuffers(file) ? ERROR_SUCCESS : GetLastError();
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

}  // namespace

void FillRandomBlock(WipeBlock& block)
{
    for (uint8_t& byte : block)
        byte = static_cast<uint8_t>(RandomBelow(256));
}

DWORD WipeAndDeleteFile(const std::string& path, uint8_t passes)
{
    if (!FileExists(path))
        return ERROR_SUCCESS;
    ReseedRandom();
    {
        FileHandle file(CreateFileOrThrow(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING));
        // The file is closed and kept when the overwriting fails.
        if (DWORD error = OverwritePasses(file.Get(), passes))
            return error;
    }
    return DeleteFileA(path.c_str()) ? ERROR_SUCCESS : GetLastError();
}

#include "wipe.h"

#include <windows.h>

#include <algorithm>

#include "failure.h"
#include "file_handle.h"
#include "paths.h"
#include "random.h"

namespace {

constexpr int OverwritesPerPass = 3;

// One overwrite: the whole file from offset 0, the block repeated.  Writes
// and the flush are not checked: a wipe goes on over a failed write.
void OverwriteFile(HANDLE file, const WipeBlock& block)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        ThrowLastError();
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        ThrowLastError();
    for (uint64_t remaining = static_cast<uint64_t>(size.QuadPart); remaining > 0;) {
        DWORD piece = static_cast<DWORD>(std::min<uint64_t>(remaining, block.size()));
        DWORD written;
        WriteFile(file, block.data(), piece, &written, nullptr);
        remaining -= piece;
    }
    FlushFileBuffers(file);
}

}  // namespace

void FillRandomBlock(WipeBlock& block)
{
    for (uint8_t& byte : block)
        byte = static_cast<uint8_t>(RandomBelow(256));
}

void WipeAndDeleteFile(const std::string& path, uint8_t passes)
{
    if (!FileExists(path))
        return;
    ReseedRandom();
    {
        FileHandle file(CreateFileOrThrow(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING));
        WipeBlock block;
        for (int pass = 0; pass <= passes; ++pass) {
            for (int overwrite = 0; overwrite < OverwritesPerPass; ++overwrite) {
                FillRandomBlock(block);
                OverwriteFile(file.Get(), block);
            }
        }
    }
    DeleteFileA(path.c_str());
}

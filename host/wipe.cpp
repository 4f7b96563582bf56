/*
 * Overwrites a file in place with random blocks, then deletes it. Each overwrite gets a new block,
 * which repeats over the length of the file. The file stays open without sharing through all
 * overwrites and is closed before the deletion. Failing to open, measure or rewind the file throws
 * the system's error text.
 */
#include "wipe.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "failure.h"
#include "paths.h"
#include "random.h"

namespace {

constexpr int OverwritesPerPass = 3;

[[noreturn]] void ThrowLastError()
{
    throw std::runtime_error(SystemErrorText(GetLastError()));
}

// Closes the file on every way out, the thrown ones included.
class ExclusiveFile {
public:
    explicit ExclusiveFile(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        // A throwing constructor runs no destructor, so the invalid handle never reaches
        // CloseHandle.
        if (handle_ == INVALID_HANDLE_VALUE)
            ThrowLastError();
    }
    ~ExclusiveFile() { CloseHandle(handle_); }
    // A copy would close the same handle a second time.
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_;
};

// One overwrite: the whole file from offset 0, the block repeated.  Writes
// and the flush are not checked: a wipe goes on over a failed write.
void OverwriteFile(HANDLE file, const WipeBlock& block)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        ThrowLastError();
    // The previous overwrite left the file pointer at the end, so each one must go back to the
    // start.
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        ThrowLastError();
    for (uint64_t remaining = static_cast<uint64_t>(size.QuadPart); remaining > 0;) {
        // The last piece is cut to what remains, which keeps the file from growing.
        DWORD piece = static_cast<DWORD>(std::min<uint64_t>(remaining, block.size()));
        DWORD written;
        WriteFile(file, block.data(), piece, &written, nullptr);
        // Counts the bytes asked for, not those written, so that the loop ends even when writes
        // fail.
        remaining -= piece;
    }
    // Without the flush, successive overwrites could meet in the system's cache and only the last
    // reach the disk.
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
        ExclusiveFile file(path);
        WipeBlock block;
        // The bound is inclusive: passes 0 still gives one round of three overwrites, and 2 gives
        // nine. The int counter matters too, as a uint8_t could never exceed 255.
        for (int pass = 0; pass <= passes; ++pass) {
            for (int overwrite = 0; overwrite < OverwritesPerPass; ++overwrite) {
                FillRandomBlock(block);
                OverwriteFile(file.handle(), block);
            }
        }
    }
    // The inner block has closed the handle by now; while it was open without delete sharing, this
    // call would fail.
    DeleteFileA(path.c_str());
}

#include "file_handle.h"

#include <algorithm>
#include <stdexcept>

#include "failure.h"

static_assert(sizeof(std::size_t) <= sizeof(DWORD), "every size is one ReadFile or WriteFile count");

namespace {

// Room for the whole file as its size is now, within `most`; 0 when the
// handle tells no size.
std::size_t ExpectedSize(HANDLE file, std::size_t most)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0)
        return 0;
    return static_cast<std::size_t>(std::min<uint64_t>(static_cast<uint64_t>(size.QuadPart), most));
}

}  // namespace

HANDLE CreateFileOrThrow(const std::string& path, DWORD access, DWORD share, DWORD disposition)
{
    HANDLE file = CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ThrowLastError();
    return file;
}

std::size_t ReadFileInto(HANDLE file, char* bytes, std::size_t count)
{
    std::size_t total = 0;
    while (total < count) {
        DWORD got = 0;
        if (!ReadFile(file, bytes + total, static_cast<DWORD>(count - total), &got, nullptr))
            ThrowLastError();
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

std::string ReadFileBytes(HANDLE file, std::size_t most)
{
    // Read in place up to the size the file has now, then in pieces for
    // whatever it has gained since, or all of it when it tells no size.
    std::string bytes(ExpectedSize(file, most), '\0');
    bytes.resize(ReadFileInto(file, &bytes[0], bytes.size()));
    char piece[65536];
    while (bytes.size() < most) {
        const std::size_t wanted = std::min(sizeof piece, most - bytes.size());
        const std::size_t got = ReadFileInto(file, piece, wanted);
        bytes.append(piece, got);
        if (got < wanted)
            break;
    }
    return bytes;
}

void WriteFileBytes(HANDLE file, const void* bytes, std::size_t size)
{
    if (size == 0)
        return;
    DWORD written = 0;
    if (!WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr))
        ThrowLastError();
    if (written != size)
        throw std::runtime_error(SystemErrorText(ShortWriteError));
}

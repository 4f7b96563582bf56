// Files by handle: created or opened, read whole and written whole, with
// one rule for what a failed read or write reports.
#ifndef BV_FILE_HANDLE_H
#define BV_FILE_HANDLE_H

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "holders.h"

// CreateFileA with no security attributes, normal attributes and no template;
// a failure throws with the system's message text (ThrowLastError).
HANDLE CreateFileOrThrow(const std::string& path, DWORD access, DWORD share, DWORD disposition);

// The bytes from the file's current position to its end, at most `most` of
// them; a file that shrinks meanwhile gives what there was.  A failed read
// throws with the system's message text.
std::string ReadFileBytes(HANDLE file, std::size_t most = SIZE_MAX);

// Reads up to `count` bytes at the file's current position into `bytes`;
// fewer only at the end of the file.  A failed read throws likewise.
std::size_t ReadFileInto(HANDLE file, char* bytes, std::size_t count);

// The error of a write that stores fewer bytes than asked: the system sets
// no code of its own for it, and a full disk is what leaves one short.
constexpr DWORD ShortWriteError = ERROR_DISK_FULL;

// Writes all the bytes at the file's current position.  A failed write
// throws with the system's message text of its error code, a short one with
// that of ShortWriteError.
void WriteFileBytes(HANDLE file, const void* bytes, std::size_t size);
inline void WriteFileBytes(HANDLE file, const std::string& bytes)
{
    WriteFileBytes(file, bytes.data(), bytes.size());
}

#endif

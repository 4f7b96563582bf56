// Overwriting a file with random bytes before deleting it.
#ifndef BV_WIPE_H
#define BV_WIPE_H

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

constexpr size_t WipeBlockSize = 1025;
using WipeBlock = std::array<uint8_t, WipeBlockSize>;

// Every byte, in order, from RandomBelow(256).
void FillRandomBlock(WipeBlock& block);

// For an existing file (not a folder): reseeds the generator, then makes
// passes + 1 passes of three overwrites, each covering the whole file from
// offset 0 with one new block repeated and flushed, closes the file and
// deletes it.  A missing path or a folder does nothing at all.
// Answers ERROR_SUCCESS, or the error code of the look at the path when it
// fails for another reason than a missing file or path (nothing is then
// touched), or of the first write or flush that failed (the file is then
// closed and kept; a short write gives ShortWriteError) or of the deletion
// that failed; ERROR_GEN_FAILURE for a failed call that left no code.  When
// the file cannot be opened, or its size or position cannot be had, throws
// std::runtime_error with the system's error text; the file is then closed
// and kept.
[[nodiscard]] DWORD WipeAndDeleteFile(const std::string& path, uint8_t passes);

#endif

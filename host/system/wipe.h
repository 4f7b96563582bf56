// Overwriting a file with random bytes before deleting it.
#ifndef BV_WIPE_H
#define BV_WIPE_H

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
// deletes it.  A missing path or a folder does nothing at all.  When the file
// cannot be opened, or the overwriting cannot go on, throws
// std::runtime_error with the system's error text; the file is then closed
// and kept.
void WipeAndDeleteFile(const std::string& path, uint8_t passes);

#endif

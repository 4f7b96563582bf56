// Four bytes of a text at a time, as one 32-bit word: which of them hold a
// given byte, found without a branch per byte.
#ifndef BV_BYTE_LANES_H
#define BV_BYTE_LANES_H

#include <cstdint>
#include <cstring>

inline uint32_t WordAt(const char* bytes)
{
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The high bit of every byte of the word that equals byte, and no other bit.
constexpr uint32_t LanesHolding(uint32_t word, unsigned char byte)
{
    const uint32_t zeroed = word ^ (0x01010101u * byte);  // those bytes become 0
    return ~(((zeroed & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | zeroed) & 0x80808080u;
}

// How many bytes LanesHolding found: 0 to 4.
constexpr uint32_t LaneCount(uint32_t lanes)
{
    return (lanes >> 7) * 0x01010101u >> 24;
}

#endif

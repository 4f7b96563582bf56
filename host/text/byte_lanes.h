// Four bytes of a text at a time, as one 32-bit word: which of them hold a
// given byte, found without a branch per byte.
#ifndef BV_BYTE_LANES_H
#define BV_BYTE_LANES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// How many of the text's bytes equal byte, four a round.
inline std::size_t CountOf(std::string_view text, char byte)
{
    std::size_t count = 0, at = 0;
    for (; text.size() - at >= 4; at += 4)
        count += LaneCount(LanesHolding(WordAt(text.data() + at), static_cast<unsigned char>(byte)));
    for (; at < text.size(); ++at)
        count += text[at] == byte;
    return count;
}

#endif

#include "base64.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "result_size.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Pad = '=';

// Both characters of every 12 bits, so that three bytes take two look-ups.
using CharacterPair = std::array<char, 2>;
constexpr std::array<CharacterPair, 4096> MakePairs()
{
    std::array<CharacterPair, 4096> pairs{};
    for (std::size_t bits = 0; bits < pairs.size(); ++bits)
        pairs[bits] = {Alphabet[bits >> 6], Alphabet[bits & 0x3F]};
    return pairs;
}
constexpr auto Pairs = MakePairs();

// A group's bits are the four characters' entries or-ed together: each
// character's six bits in its place, 0 for one outside the alphabet, and
// above the 24 bits of data a mark for an 8-bit character and for a pad in
// the third or fourth place, so one test per group finds both.
constexpr uint32_t EightBitMark = 1u << 31;
constexpr uint32_t PadMark = 1u << 30;
using SextetTable = std::array<std::array<uint32_t, 256>, 4>;
constexpr SextetTable MakeSextets()
{
    SextetTable sextets{};
    for (int place = 0; place < 4; ++place) {
        for (int code = 128; code < 256; ++code)
            sextets[place][code] = EightBitMark;
        for (uint32_t value = 0; value < 64; ++value)
            sextets[place][static_cast<unsigned char>(Alphabet[value])] = value << (18 - 6 * place);
    }
    sextets[2][static_cast<unsigned char>(Pad)] = PadMark;
    sextets[3][static_cast<unsigned char>(Pad)] = PadMark;
    return sextets;
}
constexpr auto Sextets = MakeSextets();

uint32_t GroupBits(const unsigned char* group)
{
    return Sextets[0][group[0]] | Sextets[1][group[1]] | Sextets[2][group[2]] | Sextets[3][group[3]];
}

}  // namespace

std::size_t Base64TextLength(std::size_t byteCount)
{
    return SizeSum(SizeProduct(byteCount / 3, 4), byteCount % 3 ? 4 : 0);
}

char* Base64EncodeTo(std::string_view bytes, char* text)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    for (; left >= 3; left -= 3, in += 3, text += 4) {
        const uint32_t bits = in[0] << 16 | in[1] << 8 | in[2];
        std::memcpy(text, Pairs[bits >> 12].data(), 2);
        std::memcpy(text + 2, Pairs[bits & 0xFFF].data(), 2);
    }
    if (left > 0) {
        const uint32_t bits = in[0] << 16 | (left == 2 ? in[1] << 8 : 0);
        std::memcpy(text, Pairs[bits >> 12].data(), 2);
        text[2] = left == 2 ? Pairs[bits & 0xFFF][0] : Pad;
        text[3] = Pad;
        text += 4;
    }
    return text;
}

std::string Base64Encode(std::string_view bytes)
{
    std::string text(Base64TextLength(bytes.size()), '\0');
    Base64EncodeTo(bytes, &text[0]);
    return text;
}

std::string Base64Decode(std::string_view text)
{
    std::string bytes(text.size() / 4 * 3, '\0');
    bytes.resize(Base64DecodeTo(text, &bytes[0]));
    return bytes;
}

std::size_t Base64DecodeTo(std::string_view text, char* bytes)
{
    const auto* group = reinterpret_cast<const unsigned char*>(text.data());
    char* out = bytes;
    for (std::size_t groups = text.size() / 4; groups > 0; --groups, group += 4) {
        const uint32_t bits = GroupBits(group);
        if (bits & EightBitMark)
            throw std::runtime_error("Range check error");
        *out++ = static_cast<char>(bits >> 16);
        if (bits & PadMark) {  // the last group read: one byte, or two
            if (group[2] != Pad)
                *out++ = static_cast<char>(bits >> 8);
            break;
        }
        *out++ = static_cast<char>(bits >> 8);
        *out++ = static_cast<char>(bits);
    }
    return out - bytes;
}

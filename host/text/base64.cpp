#include "base64.h"

#include <cstdint>
#include <stdexcept>

namespace {

const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Pad = '=';

uint32_t SextetOf(char character)
{
    const unsigned char code = static_cast<unsigned char>(character);
    if (code >= 'A' && code <= 'Z')
        return code - 'A';
    if (code >= 'a' && code <= 'z')
        return code - 'a' + 26;
    if (code >= '0' && code <= '9')
        return code - '0' + 52;
    if (code == '+')
        return 62;
    if (code == '/')
        return 63;
    return 0;
}

void ThrowOnEightBitCharacter(const char* group)
{
    for (int i = 0; i < 4; ++i)
        if (static_cast<unsigned char>(group[i]) >= 128)
            throw std::runtime_error("Range check error");
}

}  // namespace

std::string Base64Encode(const std::string& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = bytes.size() - at < 3 ? bytes.size() - at : 3;
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? Alphabet[bits >> (18 - 6 * i) & 0x3F] : Pad;
    }
    return text;
}

std::string Base64Decode(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at + 4 <= text.size(); at += 4) {
        const char* group = text.data() + at;
        ThrowOnEightBitCharacter(group);
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = bits << 6 | SextetOf(group[i]);
        const int count = group[2] == Pad ? 1 : group[3] == Pad ? 2 : 3;
        for (int i = 0; i < count; ++i)
            bytes += static_cast<char>(bits >> (16 - 8 * i) & 0xFF);
        if (count < 3)
            break;
    }
    return bytes;
}

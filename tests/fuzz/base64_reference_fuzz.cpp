// Any bytes: the fast coders give byte for byte what a plain one-character-
// at-a-time coder gives, the decoder's range error included.  The input is
// read in place, so that a read past it is reported.
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "base64.h"
#include "fuzz_support.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string PlainEncode(std::string_view bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0);
        // count bytes fill count + 1 characters; "=" pads the group to four
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? Alphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

unsigned PlainValue(unsigned char c)
{
    const void* found = std::memchr(Alphabet, c, 64);
    return found ? static_cast<unsigned>(static_cast<const char*>(found) - Alphabet) : 0;
}

std::string PlainDecode(std::string_view text)
{
    std::string bytes;
    for (std::size_t at = 0; at + 4 <= text.size(); at += 4) {
        uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto c = static_cast<unsigned char>(text[at + i]);
            if (c >= 128)
                throw std::runtime_error("Range check error");
            bits = bits << 6 | PlainValue(c);
        }
        bytes += static_cast<char>(bits >> 16);
        if (text[at + 2] == '=')
            break;
        bytes += static_cast<char>(bits >> 8);
        if (text[at + 3] == '=')
            break;
        bytes += static_cast<char>(bits);
    }
    return bytes;
}

// The bytes decoded, or the error's message.
template <typename Decoder>
std::string DecodingOutcome(Decoder decode, std::string_view text)
{
    try {
        return "bytes: " + decode(text);
    } catch (const std::runtime_error& error) {
        return std::string("error: ") + error.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Require(Base64Encode(input) == PlainEncode(input), "the encoding is the plain one");
    Require(DecodingOutcome(Base64Decode, input) == DecodingOutcome(PlainDecode, input),
            "the decoding or its error is the plain one");
    return 0;
}

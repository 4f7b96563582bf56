#include "url_coding.h"

#include <array>
#include <cstring>

#include "byte_lanes.h"
#include "result_size.h"
#include "text.h"

namespace {

constexpr bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

// What each byte becomes: itself, or "%" and two hexadecimal digits.
struct Encoding {
    char bytes[4];  // a whole word, so that every byte is stored in one move
    unsigned char length;
};

constexpr std::array<Encoding, 256> Encodings = [] {
    constexpr char HexDigits[] = "0123456789ABCDEF";
    std::array<Encoding, 256> encodings{};
    for (unsigned c = 0; c < 256; ++c) {
        Encoding& e = encodings[c];
        if (IsUnreserved(static_cast<unsigned char>(c)))
            e = {{static_cast<char>(c)}, 1};
        else
            e = {{'%', HexDigits[c >> 4], HexDigits[c & 0x0F]}, 3};
    }
    return encodings;
}();

const Encoding& EncodingOf(char c)
{
    return Encodings[static_cast<unsigned char>(c)];
}

constexpr std::array<signed char, 256> HexDigitValues = [] {
    std::array<signed char, 256> values{};
    for (unsigned c = 0; c < 256; ++c)
        values[c] = static_cast<signed char>(HexDigitValue(static_cast<char>(c)));
    return values;
}();

}  // namespace

std::string UrlEncodeText(std::string_view text)
{
    // Each escaped byte adds two digits; counted apart, so that no sum can
    // wrap before the size is checked.
    size_t escaped = 0;
    for (char c : text)
        escaped += EncodingOf(c).length != 1;
    const size_t length = SizeSum(text.size(), SizeProduct(escaped, 2));
    // Room for the whole word stored after the last byte, cut off again.
    std::string encoded(SizeSum(length, sizeof Encoding::bytes), '\0');
    char* out = encoded.data();
    for (char c : text) {
        const Encoding& e = EncodingOf(c);
        std::memcpy(out, e.bytes, sizeof e.bytes);
        out += e.length;
    }
    encoded.resize(length);
    return encoded;
}

std::string UrlDecodeText(std::string_view text)
{
    // Never longer than the text; cut to what was written.
    std::string decoded(text.size(), '\0');
    char* out = decoded.data();
    for (size_t at = 0; at < text.size();) {
        // Four bytes at a time while no escape is among them.
        if (at + 4 <= text.size() && !LanesHolding(WordAt(text.data() + at), '%')) {
            std::memcpy(out, text.data() + at, 4);
            out += 4;
            at += 4;
            continue;
        }
        if (text[at] != '%') {
            *out++ = text[at++];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        if (digits.empty())
            return "";
        int value = 0;
        for (char c : digits) {
            const int digit = HexDigitValues[static_cast<unsigned char>(c)];
            if (digit < 0)
                return "";
            value = value * 16 + digit;
        }
        *out++ = static_cast<char>(value);
        at += 1 + digits.size();
    }
    decoded.resize(static_cast<size_t>(out - decoded.data()));
    return decoded;
}

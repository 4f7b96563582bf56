#include "url_coding.h"

#include <algorithm>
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

// The decoder's room grows by pieces of this many bytes of the text.
constexpr std::ptrdiff_t DecodedPieceBytes = 64 * 1024;

// 0 to 15, or -1 for a byte that is no hexadecimal digit.
int DigitAt(const char* c)
{
    return HexDigitValues[static_cast<unsigned char>(*c)];
}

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
    // The result's room is reserved at once but filled a piece at a time,
    // each time with what the next piece can give at most: an escaped text
    // gives a third of its length, and the rest of the room is never touched.
    std::string decoded;
    decoded.reserve(text.size() + 3);
    size_t written = 0;
    auto roomFor = [&decoded, &written](size_t bytes) {
        decoded.resize(std::max(decoded.size(), written + bytes));
        return decoded.data() + written;
    };
    const char* in = text.data();
    const char* const end = in + text.size();
    while (end - in >= 4) {
        // The rounds that start in this piece; each gives at most the bytes
        // it takes, and may store a whole word.
        const char* const pieceEnd = in + std::min<std::ptrdiff_t>(DecodedPieceBytes, end - in - 3);
        char* out = roomFor(static_cast<size_t>(pieceEnd - in) + 3);
        while (in < pieceEnd) {
            if (!LanesHolding(WordAt(in), '%')) {
                std::memcpy(out, in, 4);
                out += 4;
                in += 4;
                continue;
            }
            // One byte or one escape, chosen by masks: in escaped bytes either
            // is about as likely, and a branch on it would often be mispredicted.
            const unsigned escape = *in == '%';
            const int mask = -static_cast<int>(escape);
            const int high = DigitAt(in + 1), low = DigitAt(in + 2);
            if ((mask & (high | low)) < 0)
                return "";
            *out++ = static_cast<char>(((high * 16 + low) & mask) | (static_cast<unsigned char>(*in) & ~mask));
            in += 1 + 2 * escape;
        }
        written = static_cast<size_t>(out - decoded.data());
    }
    // Three bytes at most remain.
    char* out = roomFor(3);
    for (; in < end; ++in) {
        if (*in != '%') {
            *out++ = *in;
            continue;
        }
        // Two digits, or one or none at the very end.
        const std::ptrdiff_t digits = std::min<std::ptrdiff_t>(end - in - 1, 2);
        if (digits == 0)
            return "";
        int value = 0;
        for (const char* digit = in + 1; digit <= in + digits; ++digit) {
            if (DigitAt(digit) < 0)
                return "";
            value = value * 16 + DigitAt(digit);
        }
        *out++ = static_cast<char>(value);
        in += digits;
    }
    decoded.resize(static_cast<size_t>(out - decoded.data()));
    return decoded;
}

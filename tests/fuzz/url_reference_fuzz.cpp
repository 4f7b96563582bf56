// Any bytes: the fast coders give byte for byte what a plain one-byte-at-a-
// time coder gives, the empty result of a bad escape included.  The input is
// read in place, so that a read past it is reported.
#include <string_view>

#include "fuzz_support.h"
#include "url_coding.h"

namespace {

constexpr char UpperDigits[] = "0123456789ABCDEF";
constexpr char LowerDigits[] = "0123456789abcdef";

std::string PlainEncode(std::string_view text)
{
    const std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._";
    std::string encoded;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', UpperDigits[byte >> 4], UpperDigits[byte & 0x0F]};
    }
    return encoded;
}

// 0 to 15, or -1.
int PlainDigit(char c)
{
    for (int value = 0; value < 16; ++value)
        if (c == UpperDigits[value] || c == LowerDigits[value])
            return value;
    return -1;
}

// "%" and the one or two characters after it, all of which must be digits.
std::string PlainDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        const std::size_t digits = std::min<std::size_t>(2, text.size() - at - 1);
        if (digits == 0)
            return "";
        int value = 0;
        for (std::size_t i = 1; i <= digits; ++i) {
            const int digit = PlainDigit(text[at + i]);
            if (digit < 0)
                return "";
            value = value * 16 + digit;
        }
        decoded += static_cast<char>(value);
        at += digits;
    }
    return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Require(UrlEncodeText(input) == PlainEncode(input), "the encoding is the plain one");
    Require(UrlDecodeText(input) == PlainDecode(input), "the decoding is the plain one");
    return 0;
}

// URL coding written the plainest way, one byte at a time and apart from the
// module's code: what the fast coders are compared with, by a fuzz target
// and by the benchmark.  "%" takes the one or two characters after it (fewer
// at the end of the text), all of which must be hexadecimal digits; any
// other escape makes the whole result empty.
#ifndef PLAIN_URL_CODING_H
#define PLAIN_URL_CODING_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace plain_url {

constexpr char UpperDigits[] = "0123456789ABCDEF";
constexpr char LowerDigits[] = "0123456789abcdef";

// 0 to 15, or -1.
inline int Digit(char c)
{
    for (int value = 0; value < 16; ++value)
        if (c == UpperDigits[value] || c == LowerDigits[value])
            return value;
    return -1;
}

}  // namespace plain_url

inline std::string PlainUrlEncoded(std::string_view text)
{
    const std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._";
    std::string encoded;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', plain_url::UpperDigits[byte >> 4], plain_url::UpperDigits[byte & 0x0F]};
    }
    return encoded;
}

inline std::string PlainUrlDecoded(std::string_view text)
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
            const int digit = plain_url::Digit(text[at + i]);
            if (digit < 0)
                return "";
            value = value * 16 + digit;
        }
        decoded += static_cast<char>(value);
        at += digits;
    }
    return decoded;
}

#endif

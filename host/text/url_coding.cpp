#include "url_coding.h"

#include "text.h"

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

// The value of one or two hexadecimal digits, or -1 for anything else.
int HexByteValue(const std::string& digits)
{
    if (digits.empty())
        return -1;
    int value = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

std::string UrlEncodeText(const std::string& text)
{
    static const char HexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HexDigits[byte >> 4];
            encoded += HexDigits[byte & 0x0F];
        }
    }
    return encoded;
}

std::string UrlDecodeText(const std::string& text)
{
    std::string decoded;
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '%') {
            decoded += text[at++];
            continue;
        }
        std::string digits = text.substr(at + 1, 2);
        int value = HexByteValue(digits);
        if (value < 0)
            return "";
        decoded += static_cast<char>(value);
        at += 1 + digits.size();
    }
    return decoded;
}

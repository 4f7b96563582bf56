/*
 * Reads a signed 32-bit number in one pass: skip spaces, take a sign, then choose hexadecimal or
 * decimal by the prefix. The digit readers return an unsigned magnitude or nothing, and the sign
 * is applied only at the end.
 */
#include "whole_number.h"

#include "text.h"

namespace {

// Length of the hexadecimal prefix at pos, or 0 when there is none.
size_t HexPrefixLength(std::string_view text, size_t pos)
{
    // A lone "0" has no prefix and goes on to the decimal reader.
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X'))
        return 1;
    if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X'))
        return 2;
    return 0;
}

std::optional<uint32_t> ParseHexDigits(std::string_view text, size_t pos)
{
    // A prefix with no digits after it, such as "0x", is no number.
    if (pos == text.size())
        return std::nullopt;
    uint32_t value = 0;
    int significant = 0;
    for (; pos < text.size(); ++pos) {
        int digit = HexDigitValue(text[pos]);
        if (digit < 0)
            return std::nullopt;
        // Leading zeros are not counted, so "$000000001F" is accepted and gives 31. A ninth
        // significant digit is refused before the shift, so no bit is ever lost from the value.
        if (value != 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

// The magnitude of a decimal number, at most 2147483648 (the value of -2^31).
std::optional<uint32_t> ParseDecimalDigits(std::string_view text, size_t pos)
{
    if (pos == text.size())
        return std::nullopt;
    uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        // Testing after every digit keeps the value small enough that the next multiplication by
        // 10 cannot overflow 64 bits, however long the text is.
        if (value > 2147483648u)
            return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text)
{
    size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    if (size_t prefix = HexPrefixLength(text, pos)) {
        auto bits = ParseHexDigits(text, pos + prefix);
        if (!bits)
            return std::nullopt;
        // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
        return static_cast<int32_t>(negative ? 0u - *bits : *bits);
    }
    auto magnitude = ParseDecimalDigits(text, pos);
    // The magnitude 2147483648 is valid only with a minus sign.
    if (!magnitude || (!negative && *magnitude > 2147483647u))
        return std::nullopt;
    // Negating as unsigned avoids signed overflow: 0 - 2147483648 keeps the bits 0x80000000, which
    // read as -2147483648.
    return static_cast<int32_t>(negative ? 0u - *magnitude : *magnitude);
}

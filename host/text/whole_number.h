// The one reader of whole numbers written as text.
//
// Accepted: leading spaces (the space character only), at most one "+" or
// "-", then decimal digits in -2147483648..2147483647, or a hexadecimal
// number introduced by "$", "x", "X", "0x" or "0X" with at most eight
// significant digits, whose 32 bits read as a signed value ("-" negates it).
// Nothing may follow the digits.
#ifndef BV_WHOLE_NUMBER_H
#define BV_WHOLE_NUMBER_H

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> ParseWholeNumber(std::string_view text);

inline int32_t WholeNumberOr(std::string_view text, int32_t fallback)
{
    return ParseWholeNumber(text).value_or(fallback);
}

#endif

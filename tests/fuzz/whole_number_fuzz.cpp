// Any text: the reader takes exactly the texts its rule describes, with the
// value the rule gives, checked against a second reading built on strtoull.
#include <cstdint>
#include <cstring>
#include <optional>

#include "fuzz_support.h"
#include "whole_number.h"

namespace {

// Reads leading spaces, one optional sign, one optional hexadecimal prefix, then digits up to the
// very end, so a trailing space is refused.
std::optional<int32_t> ReadByTheRule(const std::string& text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    bool negative = false;
    // The index steps past either sign, but only a minus sets the flag.
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    int base = 10;
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.compare(at, std::strlen(prefix), prefix) == 0) {
            base = 16;
            at += std::strlen(prefix);
            break;
        }
    }
    const std::string digits = text.substr(at);
    if (digits.empty() || digits.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF" : "0123456789") !=
                              std::string::npos)
        return std::nullopt;
    // For all zeros find_first_not_of gives npos, which min turns into the length: "000" becomes
    // an empty text and counts as 0.
    const std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    // The length limit keeps strtoull far from overflow, and eight hexadecimal digits just fill 32
    // bits.
    if (significant.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    const uint64_t magnitude = significant.empty() ? 0 : std::strtoull(significant.c_str(), nullptr, base);
    // Hexadecimal digits are a bit pattern: $FFFFFFFF reads as -1, and -$FFFFFFFF as 1.
    if (base == 16) {
        const uint32_t bits = static_cast<uint32_t>(magnitude);
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    // The sign goes on before the range check, so -2147483648 passes while 2147483648 is refused.
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = TextOf(data, size);
    const std::optional<int32_t> number = ParseWholeNumber(text);
    Require(number == ReadByTheRule(text), "the reader follows its rule");
    if (number)
        Require(ParseWholeNumber(std::to_string(*number)) == number, "a number reads back from its decimal text");
    return 0;
}

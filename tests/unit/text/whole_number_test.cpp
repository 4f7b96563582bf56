/*
 * Runs ParseWholeNumber over a table of accepted and refused texts, then checks that WholeNumberOr
 * falls back only on a refused one. Decimal and hexadecimal texts share the table because they
 * share the rules for signs and leading spaces.
 */
#include <gtest/gtest.h>

#include "whole_number.h"

namespace {

struct NumberCase {
    const char* text;
    bool valid;
    // Not compared when valid is false; the zeros there are only fillers.
    int32_t value;
};

// Decimal values must fit the signed range, while hexadecimal ones fill 32 bits: $FFFFFFFF is -1,
// and a minus sign then negates that to 1.
const NumberCase Cases[] = {
    // decimal
    {"0", true, 0},
    {"42", true, 42},
    {"007", true, 7},
    {"+5", true, 5},
    {"-5", true, -5},
    {"-0", true, 0},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, INT32_MIN},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
    // leading spaces only, nothing after the digits
    {"   12", true, 12},
    {"\t12", false, 0},
    {"12 ", false, 0},
    {"1 2", false, 0},
    {"- 1", false, 0},
    {"12a", false, 0},
    // signs
    {"+-1", false, 0},
    {"--1", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    // hexadecimal prefixes
    {"$FF", true, 255},
    {"xff", true, 255},
    {"Xff", true, 255},
    {"0x1A", true, 26},
    {"0X1a", true, 26},
    {"-$10", true, -16},
    {"+0x10", true, 16},
    {"$7FFFFFFF", true, 2147483647},
    {"$FFFFFFFF", true, -1},
    {"$80000000", true, INT32_MIN},
    {"-$FFFFFFFF", true, 1},
    {"$000000000001", true, 1},  // leading zeros are not significant
    {"$100000000", false, 0},    // nine significant digits
    {"$", false, 0},
    {"0x", false, 0},
    {"-x", false, 0},
    {"$G", false, 0},
    {"$ 1", false, 0},
    {"00x1", false, 0},
    {"1x1", false, 0},
    // not numbers at all
    {"", false, 0},
    {"   ", false, 0},
    {"abc", false, 0},
    {"1.5", false, 0},
    {"1e3", false, 0},
};

TEST(WholeNumber, FollowsTheRuleForEveryCase)
{
    for (const NumberCase& c : Cases) {
        auto parsed = ParseWholeNumber(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << "text \"" << c.text << "\"";
        // A refused text gives an empty result, which must not be dereferenced; a mismatch is
        // already reported above.
        if (parsed && c.valid) {
            EXPECT_EQ(*parsed, c.value) << "text \"" << c.text << "\"";
        }
    }
}

TEST(WholeNumber, FallbackOnlyWhenNotANumber)
{
    // Zero is a number, so the fallback of 10 must not replace it.
    EXPECT_EQ(WholeNumberOr("x", 10), 10);
    EXPECT_EQ(WholeNumberOr("0", 10), 0);
}

}  // namespace

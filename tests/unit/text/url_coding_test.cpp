#include <gtest/gtest.h>

#include "url_coding.h"

namespace {

using namespace std::string_literals;

struct CodingCase {
    std::string text;
    std::string coded;
};

const CodingCase EncodeCases[] = {
    {"a b", "a%20b"},
    {"~", "%7E"},
    {"A-Z_0.9", "A-Z_0.9"},
    {"azAZ09", "azAZ09"},
    {"+/?&=%", "%2B%2F%3F%26%3D%25"},
    {"\xE9", "%E9"},
    {"\x82\xA0", "%82%A0"},  // a double-byte character: two escapes
    {"a\0b"s, "a%00b"},
    {"\x0F\xFF", "%0F%FF"},
    {"", ""},
    // results in a block of their own, ending in a byte stored as a whole
    // word: under AddressSanitizer a store past their room is reported
    {"0123456789abcdef", "0123456789abcdef"},
    {"a b c d e f g h.", "a%20b%20c%20d%20e%20f%20g%20h."},
};

TEST(UrlCoding, EncodesEveryReservedByte)
{
    for (const CodingCase& c : EncodeCases)
        EXPECT_EQ(UrlEncodeText(c.text), c.coded) << "text \"" << c.text << "\"";
}

TEST(UrlCoding, DecodingReversesEncoding)
{
    for (const CodingCase& c : EncodeCases)
        EXPECT_EQ(UrlDecodeText(c.coded), c.text) << "coded \"" << c.coded << "\"";
}

const CodingCase DecodeCases[] = {
    {"a%20b", "a b"},
    {"%7e", "~"},
    {"%7E", "~"},
    {"%41%42", "AB"},
    {"a+b", "a+b"},
    {"a b~", "a b~"},  // unescaped characters pass through
    {"%4", "\x04"},    // one digit at the very end
    {"x%a", "x\x0A"},
    {"a%00b", "a\0b"s},
    {"", ""},
    {"abcd%41efgh%42", "abcdAefghB"},  // runs without escapes, a word at a time
    {"abcdefg%4", "abcdefg\x04"},
    // bad escapes empty the whole result, even after decoded bytes
    {"%4x", ""},
    {"%g1", ""},
    {"% 1", ""},
    {"%+1", ""},
    {"%%", ""},
    {"100%", ""},
    {"%41%4g", ""},
    {"%", ""},
    {"abcdefgh%4x", ""},
};

TEST(UrlCoding, DecodesOrRefusesTheWholeText)
{
    for (const CodingCase& c : DecodeCases)
        EXPECT_EQ(UrlDecodeText(c.text), c.coded) << "text \"" << c.text << "\"";
}

}  // namespace

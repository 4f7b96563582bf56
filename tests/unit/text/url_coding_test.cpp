#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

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

// Decoded from a copy of exactly the text's size, so that AddressSanitizer
// sees any read past its end.
std::string DecodedFromExactCopy(const std::string& text)
{
    const std::unique_ptr<char[]> copy(new char[text.size()]);
    std::memcpy(copy.get(), text.data(), text.size());
    return UrlDecodeText({copy.get(), text.size()});
}

// The decoder takes four bytes a round up to an escape: an escape or a bad
// one at every place of the word, its digits in the next word, and the short
// forms at the very end, after every number of plain bytes.
TEST(UrlCoding, DecodesEscapesAtEveryPlaceOfAWord)
{
    const std::string plain = "abcdefghij";
    for (std::size_t before = 0; before <= 9; ++before)
        for (std::size_t after = 0; after <= 5; ++after) {
            const std::string head = plain.substr(0, before), tail = plain.substr(before, after);
            const CodingCase cases[] = {
                {head + "%4A" + tail, head + "J" + tail},
                {head + "%4a%4B" + tail, head + "JK" + tail},
                {head + "%4x" + tail, ""},
                {head + "%x4" + tail, ""},
            };
            for (const CodingCase& c : cases)
                EXPECT_EQ(DecodedFromExactCopy(c.text), c.coded) << "text \"" << c.text << "\"";
        }
    for (std::size_t before = 0; before <= 9; ++before) {
        const std::string head = plain.substr(0, before);
        const CodingCase cases[] = {
            {head + "%4", head + "\x04"},
            {head + "%f", head + "\x0F"},
            {head + "%", ""},
            {head + "%g", ""},
        };
        for (const CodingCase& c : cases)
            EXPECT_EQ(DecodedFromExactCopy(c.text), c.coded) << "text \"" << c.text << "\"";
    }
}

// In lower-case digits, unlike the encoder's.
std::string Escaped(char byte)
{
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02x", static_cast<unsigned char>(byte));
    return escape;
}

// The result's room grows by pieces of the text.  Mostly plain bytes, so
// that a piece gives nearly as many bytes as it takes, and escapes at random
// over many pieces, so that one stands across every place of a piece's end.
TEST(UrlCoding, DecodesALongTextOfPlainBytesAndEscapesMixed)
{
    std::string bytes, text;
    uint32_t state = 2463534242u;
    while (text.size() < 600000) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const char byte = static_cast<char>(state >> 8);
        bytes += byte;
        text += state % 8 != 0 && byte != '%' ? std::string(1, byte) : Escaped(byte);
    }
    EXPECT_TRUE(DecodedFromExactCopy(text) == bytes);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "japanese_code_page.h"
#include "quoting.h"

namespace {

struct QuotingCase {
    const char* text;
    const char* quote;
    const char* singleByte;  // in a code page without double-byte characters
    const char* doubleByte;  // in code page 932
};

// A quote byte that is the second byte of a character is not doubled...
const QuotingCase QuotedCases[] = {
    {"it's", "'", "'it''s'", "'it''s'"},
    {"\x83\\", "\\", "\\\x83\\\\\\", "\\\x83\\\\"},
    {"\\\x83\\", "\\", "\\\\\\\x83\\\\\\", "\\\\\\\x83\\\\"},
    // ...nor is a quote that is a lead byte, unless it stands alone at the end
    {"\x83\\", "\x83", "\x83\x83\x83\\\x83", "\x83\x83\\\x83"},
    {"a\x83", "\x83", "\x83" "a\x83\x83\x83", "\x83" "a\x83\x83\x83"},
};

// ...and neither opens, closes nor pairs.
const QuotingCase DequotedCases[] = {
    {"'it''s'", "'", "it's", "it's"},
    {"\\\x83\\\\", "\\", "\x83", "\x83\\"},
    {"\\\x83\\", "\\", "\x83", "\\\x83\\"},
    {"\\\x83\\\\\\x\\", "\\", "\x83\\", "\x83\\\\x"},
    {"\x83\\\x83", "\x83", "\\", "\x83\\\x83"},
};

TEST(Quoting, WholeCharactersOfTheCodePage)
{
    const CodePageCharacters singleBytes, japanese = JapaneseCharacters();
    for (const QuotingCase& c : QuotedCases) {
        EXPECT_EQ(QuotedText(c.text, c.quote, singleBytes), c.singleByte) << c.text;
        EXPECT_EQ(QuotedText(c.text, c.quote, japanese), c.doubleByte) << c.text;
    }
    for (const QuotingCase& c : DequotedCases) {
        EXPECT_EQ(DequotedText(c.text, c.quote, singleBytes), c.singleByte) << c.text;
        EXPECT_EQ(DequotedText(c.text, c.quote, japanese), c.doubleByte) << c.text;
    }
}

}  // namespace

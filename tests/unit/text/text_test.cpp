#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "text.h"

namespace {

using namespace std::string_literals;

struct TrimCase {
    std::string text;
    std::string trimmed;  // both ends
    // What remains when only the left end, or only the right end, is trimmed.
    std::string left, right;
};

// Bytes 0 to 32 are blanks, wherever they stand; 127 and the bytes above are not.
const TrimCase TrimCases[] = {
    {"", "", "", ""},
    {"ab", "ab", "ab", "ab"},
    {" \t a b \r\n", "a b", "a b \r\n", " \t a b"},
    {"\0x\0"s, "x", "x\0"s, "\0x"s},
    {"\x1F\x20\x21", "\x21", "\x21", "\x1F\x20\x21"},
    {"\x7F\xA0", "\x7F\xA0", "\x7F\xA0", "\x7F\xA0"},
    {" \x01\t\n\x1F ", "", "", ""},
};

TEST(Text, TrimsBlanksAtTheChosenEnds)
{
    for (const TrimCase& c : TrimCases) {
        EXPECT_EQ(TrimText(c.text), c.trimmed) << "text of size " << c.text.size();
        EXPECT_EQ(TrimLeftText(c.text), c.left) << "text of size " << c.text.size();
        EXPECT_EQ(TrimRightText(c.text), c.right) << "text of size " << c.text.size();
        // A text is blank exactly when trimming both ends leaves nothing, so the empty text counts
        // as blank too.
        EXPECT_EQ(IsBlank(c.text), c.trimmed.empty()) << "text of size " << c.text.size();
    }
}

// Each text in a block of its own size: under the sanitizers a read after
// its terminator would be reported.
TEST(Text, TextViewEndsAtTheFirstZeroByte)
{
    const char filler[] = "a\x01\x80\xFF ";
    for (std::size_t length = 0; length < 12; ++length) {
        std::string content(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            content[i] = filler[i % 5];
        const std::vector<char> text(content.c_str(), content.c_str() + length + 1);  // and its terminator
        const std::string_view view = TextView(text.data());
        EXPECT_EQ(view.data(), text.data());
        EXPECT_EQ(view.size(), length);
    }
    EXPECT_EQ(TextView("ab\0cd").size(), 2u);
}

TEST(Text, HexDigitValues)
{
    const std::string digits = "0123456789abcdef";
    for (int value = 0; value < 16; ++value) {
        EXPECT_EQ(HexDigitValue(digits[value]), value);
        EXPECT_EQ(HexDigitValue(static_cast<char>(std::toupper(digits[value]))), value);
    }
    // The neighbours of the three digit ranges, such as "/" and ":" around 0 to 9, then a space
    // and a byte above 127.
    for (char c : "/:@G`g \xB0"s)
        EXPECT_EQ(HexDigitValue(c), -1) << "character " << static_cast<int>(c);
}

}  // namespace

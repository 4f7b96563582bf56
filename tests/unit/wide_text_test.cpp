// The conversions between 8-bit texts in the ANSI code page and 16-bit texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "wide_text.h"

// The conversions take an int length.  A longer text is refused before any
// of it is read, whatever int its length would wrap to: -1 would read up to
// the first zero.
TEST(WideText, TextLongerThanTheConversionsTakeIsRefused)
{
    const char bytes[] = "abc";
    const wchar_t wide[] = L"abc";
    for (std::size_t size : {std::size_t{0x80000000u}, std::numeric_limits<std::size_t>::max()}) {
        EXPECT_THROW(WideText(std::string_view(bytes, size)), std::length_error) << size;
        EXPECT_THROW(AnsiText(std::wstring_view(wide, size)), std::length_error) << size;
    }
}

// UTF-8 carries every character but a lone surrogate, which a plain
// conversion would replace by U+FFFD and so name another file.  A path that
// does not exist has no short form to fall back to.
TEST(AnsiPathInUtf8, LoneSurrogateIsNotReplaced)
{
    // Set by the test entry that runs this case where the ANSI code page is UTF-8.
    if (const char* expected = std::getenv("EXPECTED_ANSI_CODE_PAGE")) {
        ASSERT_EQ(std::to_string(GetACP()), expected);
    }
    if (GetACP() != CP_UTF8)
        GTEST_SKIP() << "the ANSI code page is " << GetACP();
    EXPECT_EQ(AnsiPath(L"C:\\caf\u00E9.txt"), std::optional<std::string>("C:\\caf\xC3\xA9.txt"));
    EXPECT_EQ(AnsiPath(L"C:\\nowhere\\a\xD800.txt"), std::nullopt);
    EXPECT_EQ(AnsiPath(L"C:\\nowhere\\a\xDC00"), std::nullopt);
}

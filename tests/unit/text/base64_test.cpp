#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base64.h"

namespace {

using namespace std::string_literals;

struct CodingCase {
    std::string bytes;
    std::string text;
};

// Both directions: every length modulo three, every alphabet character, and
// bytes that 8-bit texts rarely hold.
const CodingCase RoundTripCases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\0"s, "AA=="},
    {"\0\0\0"s, "AAAA"},
    {"a\0b"s, "YQBi"},
    {"\xFB\xFF\xBF", "+/+/"},
    {"\xFF\xFF\xFF", "////"},
    {"\x00\x10\x83\x10\x51\x87\x20\x92\x8B\x30\xD3\x8F\x41\x14\x93\x51\x55\x97"
     "\x61\x96\x9B\x71\xD7\x9F\x82\x18\xA3\x92\x59\xA7\xA2\x9A\xAB\xB2\xDB\xAF"
     "\xC3\x1C\xB3\xD3\x5D\xB7\xE3\x9E\xBB\xF3\xDF\xBF"s,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"},
};

TEST(Base64, EncodesAndDecodesTheStandardForm)
{
    for (const CodingCase& c : RoundTripCases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text) << "bytes of size " << c.bytes.size();
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << "text \"" << c.text << "\"";
    }
}

// A tail of one or two bytes reads only those: the bytes after a view are not its own.
TEST(Base64, TailReadsOnlyTheBytesOfTheView)
{
    const std::string_view text = "abcde";
    EXPECT_EQ(Base64Encode(text.substr(0, 1)), "YQ==");
    EXPECT_EQ(Base64Encode(text.substr(0, 2)), "YWI=");
    EXPECT_EQ(Base64Encode(text.substr(0, 4)), "YWJjZA==");
}

TEST(Base64, LongInputStaysOneLine)
{
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += static_cast<char>(i * 7);
    const std::string text = Base64Encode(bytes);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64Decode(text), bytes);
}

// The last byte counts whose text a size can hold, and the first that would wrap.
TEST(Base64, TextLengthThatWouldWrapIsOutOfMemory)
{
    const std::size_t groups = SIZE_MAX / 4;
    EXPECT_EQ(Base64TextLength(groups * 3), groups * 4);
    EXPECT_THROW(Base64TextLength(groups * 3 + 1), std::bad_alloc);
    EXPECT_THROW(Base64TextLength(SIZE_MAX), std::bad_alloc);
}

// What the decoder makes of texts that are not in the standard form.
const CodingCase LenientDecodeCases[] = {
    // an incomplete last group is dropped
    {"", "Z"},
    {"", "Zm9"},
    {"foo", "Zm9vYg"},       // four bytes without their "==": the first three
    {"foo", "Zm9vYmE"},
    // a padded group ends the decoding; what follows is not read
    {"f", "Zg==Zm9v"},
    {"f", "Zg=A"},           // "=" in the third place: one byte
    {"fo", "Zm8=\xE9\xE9\xE9\xE9"},
    // characters outside the alphabet count as 0 and are not skipped
    {"\0\0\0"s, "!!!!"},
    {"\0\0\0"s, "==AA"},     // "=" in the first places is not a pad
    {"fo\0"s, "Zm8\n"},
};

TEST(Base64, DecodesWhatIsNotInTheStandardFormWithoutComplaint)
{
    for (const CodingCase& c : LenientDecodeCases)
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << "text \"" << c.text << "\"";
}

TEST(Base64, LineBreaksSpoilTheGroupsThatFollow)
{
    const std::string bytes(120, 'x');
    std::string text = Base64Encode(bytes);
    text.insert(76, "\r\n");
    const std::string decoded = Base64Decode(text);
    EXPECT_EQ(decoded.substr(0, 57), bytes.substr(0, 57));
    EXPECT_NE(decoded, bytes);
}

TEST(Base64, EightBitCharacterInAGroupThatIsReadIsARangeError)
{
    for (const std::string& text : {"\xE9QQQ"s, "QQQ\xE9"s, "Zm9v\x80\x41\x41\x41"s, "QQ=\xE9"s}) {
        try {
            Base64Decode(text);
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Range check error") << text;
        }
    }
    // ...but not in the incomplete group at the end, which is never read
    EXPECT_EQ(Base64Decode("Zm9v\xE9"), "foo");
}

}  // namespace

// bvUrlEncode and bvUrlDecode: the percent coding, end to end.
#include <gtest/gtest.h>

#include <string>

#include "test_host.h"

namespace {

TEST(UrlActions, CodeTextsBothWays)
{
    TestHost host;
    struct Case {
        const char* text;
        const char* coded;
    };
    // Shows the coding's choices: "~" is escaped, hexadecimal digits are upper case, and a byte
    // above 127 such as \xE9 becomes one escape.
    for (const Case& c : {Case{"a b~", "a%20b%7E"}, Case{"A-Z_0.9", "A-Z_0.9"},
                          Case{"x=1&y=\xE9", "x%3D1%26y%3D%E9"}, Case{"", ""}}) {
        EXPECT_EQ(host.Run("bvUrlEncode", {c.text, "Coded"}), 1u);
        EXPECT_EQ(host.Var("Coded"), c.coded);
        EXPECT_EQ(host.Run("bvUrlDecode", {c.coded, "Decoded"}), 1u);
        EXPECT_EQ(host.Var("Decoded"), c.text);
    }
    // One check covers all cases, since nothing clears the variables in between.
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST(UrlActions, EveryByteSurvivesTheRoundTrip)
{
    TestHost host;
    std::string all;
    // Starts at 1 because a zero byte would end the text.
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    host.Run("bvUrlEncode", {all, "Coded"});
    // Of the 255 bytes, 65 stay single (52 letters, 10 digits and - _ .) and 190 take three
    // characters: 765 - 130 = 635.
    EXPECT_EQ(host.Var("Coded").size(), 3 * all.size() - 2 * 65);  // 65 unreserved bytes
    host.Run("bvUrlDecode", {host.Var("Coded"), "Decoded"});
    EXPECT_EQ(host.Var("Decoded"), all);
}

TEST(UrlActions, DecodingWritesWhatTheCodingAnswersWithoutComplaint)
{
    TestHost host;
    host.SetVar("Decoded", "old");
    EXPECT_EQ(host.Run("bvUrlDecode", {"a%20b%zz", "Decoded"}), 1u);
    // Tells a variable written as empty from one that was removed.
    EXPECT_TRUE(host.HasVar("Decoded"));
    EXPECT_EQ(host.Var("Decoded"), "");  // a bad escape empties everything
    EXPECT_EQ(host.Run("bvUrlDecode", {"a%00b", "Decoded"}), 1u);
    EXPECT_EQ(host.Var("Decoded"), "a");  // the host stops at the zero byte
    // A plus sign stays a plus sign and is not read as a blank.
    EXPECT_EQ(host.Run("bvUrlDecode", {"a+b", "Decoded"}), 1u);
    EXPECT_EQ(host.Var("Decoded"), "a+b");
    EXPECT_FALSE(host.HasVar("LastError"));
}

}  // namespace

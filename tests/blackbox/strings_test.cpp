// The string actions, run through the test host and the real module.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "action_outcome.h"
#include "import_patch.h"
#include "test_host.h"

namespace {

struct Case {
    std::vector<std::string> params;  // all but the result variable
    std::string expected;
};

// Runs the action with "Result" as its result variable: it must return 1 and
// write that variable.
std::string ResultOf(TestHost& host, const std::string& action, std::vector<std::string> params)
{
    host.ClearAllVariables();
    const std::string call = ShownCall(action, params);
    params.push_back("Result");
    EXPECT_EQ(host.Run(action, params), 1u) << call;
    EXPECT_TRUE(host.HasVar("Result")) << call << " wrote no result";
    return host.Var("Result");
}

void ExpectResults(TestHost& host, const std::string& action, const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Shown(ResultOf(host, action, c.params)), Shown(c.expected))
            << ShownCall(action, c.params);
}

TEST(Strings, StartsStrComparesByLocale)
{
    TestHost host;
    ExpectResults(host, "bvStartsStr", {
        {{"abcdef", "abc"}, "True"},
        {{"abcdef", "abcdef"}, "True"},
        {{"abcdef", "ABC"}, "False"},      // case counts
        {{"abcdef", ""}, "True"},          // the empty start matches every text
        {{"", ""}, "True"},
        {{"abcdef", "abcdefg"}, "False"},  // longer than the text
        {{"", "a"}, "False"},
        {{"abc", "b"}, "False"},
        {{"\xAD" "abc", "a\xAD"}, "True"},  // bytes differ, yet the locale ignores the soft hyphen
    });
}

TEST(Strings, EndsStrComparesByLocale)
{
    TestHost host;
    ExpectResults(host, "bvEndsStr", {
        {{"abcdef", "def"}, "True"},
        {{"abcdef", "abcdef"}, "True"},
        {{"abcdef", "DEF"}, "False"},
        {{"abcdef", ""}, "False"},  // unlike an empty start
        {{"", ""}, "False"},
        {{"abcdef", "xabcdef"}, "False"},
        {{"abcdef", "e"}, "False"},
        {{"xyz\xAD" "a", "a\xAD"}, "True"},  // equal for the locale, not by bytes
    });
}

struct Comparison {
    LCID locale;
    DWORD flags;
    std::string first, second;
};
std::vector<Comparison> comparisons;
decltype(&CompareStringA) compareStringA;

int WINAPI RecordingCompareStringA(LCID locale, DWORD flags, LPCSTR first, int firstLength, LPCSTR second,
                                   int secondLength)
{
    comparisons.push_back({locale, flags, std::string(first, firstLength), std::string(second, secondLength)});
    return compareStringA(locale, flags, first, firstLength, second, secondLength);
}

// The same bytes are equal without the locale's judgement; differing ones
// still get it, the compared part against the other text.
TEST(Strings, StartsAndEndsAskTheLocaleOnlyWhenTheBytesDiffer)
{
    TestHost host;
    ImportPatch compare(host.Module(), "KERNEL32.dll", "CompareStringA",
                        reinterpret_cast<void*>(&RecordingCompareStringA));
    compareStringA = reinterpret_cast<decltype(&CompareStringA)>(compare.Original());
    const struct {
        const char* action;
        std::vector<std::string> params;
        const char* expected;
        std::vector<std::pair<std::string, std::string>> compared;  // the texts of each call
    } cases[] = {
        {"bvStartsStr", {"abcdef", "abc"}, "True", {}},
        {"bvStartsStr", {"abc", "abc"}, "True", {}},
        {"bvStartsStr", {"abcdef", ""}, "True", {}},
        {"bvStartsStr", {"abcdef", "abd"}, "False", {{"abc", "abd"}}},
        {"bvStartsStr", {"ab", "abc"}, "False", {{"ab", "abc"}}},
        {"bvStartsStr", {"\xAD" "abc", "a\xAD"}, "True", {{"\xAD" "a", "a\xAD"}}},
        {"bvEndsStr", {"abcdef", "def"}, "True", {}},
        {"bvEndsStr", {"abcdef", "abcdef"}, "True", {}},
        {"bvEndsStr", {"abcdef", "DEF"}, "False", {{"def", "DEF"}}},
        {"bvEndsStr", {"xyz\xAD" "a", "a\xAD"}, "True", {{"\xAD" "a", "a\xAD"}}},
    };
    for (const auto& c : cases) {
        comparisons.clear();
        EXPECT_EQ(ResultOf(host, c.action, c.params), c.expected) << ShownCall(c.action, c.params);
        ASSERT_EQ(comparisons.size(), c.compared.size()) << ShownCall(c.action, c.params);
        for (std::size_t i = 0; i < comparisons.size(); ++i) {
            EXPECT_EQ(comparisons[i].locale, static_cast<LCID>(LOCALE_USER_DEFAULT));
            EXPECT_EQ(comparisons[i].flags, 0u);
            EXPECT_EQ(Shown(comparisons[i].first), Shown(c.compared[i].first)) << ShownCall(c.action, c.params);
            EXPECT_EQ(Shown(comparisons[i].second), Shown(c.compared[i].second)) << ShownCall(c.action, c.params);
        }
    }
}

TEST(Strings, QuotedStrDoublesTheQuote)
{
    TestHost host;
    ExpectResults(host, "bvQuotedStr", {
        {{"it's", "'"}, "'it''s'"},
        {{"", "'"}, "''"},
        {{"''", "'"}, "''''''"},
        {{"say \"hi\"", "\""}, "\"say \"\"hi\"\"\""},
        // A quote that is not exactly one byte leaves the text unchanged.
        {{"it's", "''"}, "it's"},
        {{"it's", ""}, "it's"},
    });
}

TEST(Strings, DequotedStrFollowsItsSixRules)
{
    TestHost host;
    ExpectResults(host, "bvDequotedStr", {
        {{"'it''s'", "'"}, "it's"},
        {{"'ab'cd", "'"}, "ab"},    // what follows the closing quote is dropped
        {{"", "'"}, ""},
        {{"abc", "'"}, "abc"},      // not quoted
        {{"abc'", "'"}, "abc'"},
        {{"'abc", "'"}, "'abc"},    // never closed, not ending in a quote
        {{"''", "'"}, ""},          // closed at once
        {{"''x", "'"}, "''x"},
        {{"''x'", "'"}, ""},
        {{"'", "'"}, ""},           // never closed, ending in a quote
        {{"''''", "'"}, "'"},
        {{"'a''", "'"}, "a"},
        {{"'a''b''", "'"}, "a'b"},
        {{"\"x\"", "\""}, "x"},
        {{"'abc'", "''"}, "'abc'"},  // a quote of two bytes
        {{"'abc'", ""}, "'abc'"},
    });
}

TEST(Strings, DupeStrRepeatsTheText)
{
    TestHost host;
    ExpectResults(host, "bvDupeStr", {
        {{"ab", "3"}, "ababab"},
        {{"ab", "1"}, "ab"},
        {{"ab", "$2"}, "abab"},  // any whole number
        {{"ab", "0"}, ""},
        {{"ab", "-2"}, ""},
        {{"ab", "three"}, ""},
        {{"ab", ""}, ""},
        {{"ab", "3 "}, ""},      // not a whole number: nothing may follow
        {{"", "5"}, ""},
    });
}

TEST(Strings, DupeStrTooLargeEndsWithoutWriting)
{
    const std::vector<std::vector<std::string>> calls = {
        {"ab", "1073741824", "Result"},  // 2^31 bytes: more than a length can hold
        {"x", "2147483647", "Result"},   // fits the length, not a 32-bit process
        {"abc", "700000000", "Result"},
    };
    TestHost host;
    for (const auto& params : calls) {
        host.ClearAllVariables();
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvDupeStr", params), 0u) << Shown(params);
        EXPECT_TRUE(host.SetCalls().empty()) << Shown(params);
    }
    // The module is still sound afterwards.
    EXPECT_EQ(ResultOf(host, "bvDupeStr", {"ab", "2"}), "abab");
}

TEST(Strings, ReverseStrReversesBytes)
{
    TestHost host;
    ExpectResults(host, "bvReverseStr", {
        {{"abc"}, "cba"},
        {{"a"}, "a"},
        {{""}, ""},
        {{"ab\xE9"}, "\xE9" "ba"},
    });
}

TEST(Strings, LeftStrAndRightStrCountBytes)
{
    struct Row {
        const char* text;
        const char* count;
        const char* left;
        const char* right;
    };
    const Row rows[] = {
        {"abcdef", "2", "ab", "ef"},
        {"abcdef", "6", "abcdef", "abcdef"},
        {"abcdef", "10", "abcdef", "abcdef"},
        {"abcdef", "", "abcdef", "abcdef"},  // not a whole number: the whole text
        {"abcdef", "x", "abcdef", "abcdef"},
        {"abcdef", "0", "", ""},
        {"abcdef", "-1", "", ""},
        {"", "3", "", ""},
    };
    TestHost host;
    for (const Row& row : rows) {
        EXPECT_EQ(ResultOf(host, "bvLeftStr", {row.text, row.count}), row.left) << Shown(row.count);
        EXPECT_EQ(ResultOf(host, "bvRightStr", {row.text, row.count}), row.right) << Shown(row.count);
    }
}

TEST(Strings, MidStrTakesBytesFromAStart)
{
    TestHost host;
    ExpectResults(host, "bvMidStr", {
        {{"abcdef", "3", "2"}, "cd"},
        {{"abcdef", "1", "6"}, "abcdef"},
        {{"abcdef", "0", "2"}, "ab"},   // a start below 1 counts as 1
        {{"abcdef", "-5", "2"}, "ab"},  // and the count is not shortened
        {{"abcdef", "6", "10"}, "f"},
        {{"abcdef", "7", "1"}, ""},     // past the last byte
        {{"abcdef", "2", "x"}, "bcdef"},
        {{"abcdef", "x", "2"}, "ab"},
        {{"abcdef", "2", "-1"}, ""},
        {{"abcdef", "2", "0"}, ""},
        {{"abcdef", "2147483647", "2147483647"}, ""},
        {{"abcdef", "3", "2147483647"}, "cdef"},
        {{"", "1", "1"}, ""},
    });
}

TEST(Strings, TrimActionsRemoveSpacesAndControlCharacters)
{
    const std::string text = " \t\r\nab c\x01 \t\r\n";
    TestHost host;
    ExpectResults(host, "bvTrimStr", {
        {{text}, "ab c"},
        {{" \t\r\n\x1F "}, ""},
        {{""}, ""},
        {{"\xA0x\xA0"}, "\xA0x\xA0"},  // the no-break space stays
        {{"\x7F!\x7F"}, "\x7F!\x7F"},
    });
    ExpectResults(host, "bvTrimLeftStr", {
        {{text}, "ab c\x01 \t\r\n"},
        {{" \t "}, ""},
    });
    ExpectResults(host, "bvTrimRightStr", {
        {{text}, " \t\r\nab c"},
        {{" \t "}, ""},
    });
}

TEST(Strings, GUIDStrGivesANewGuidEveryCall)
{
    const std::regex guidForm("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    TestHost host;
    std::set<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        const std::string guid = ResultOf(host, "bvGUIDStr", {});
        EXPECT_TRUE(std::regex_match(guid, guidForm)) << guid;
        EXPECT_TRUE(seen.insert(guid).second) << guid << " came twice";
    }
}

TEST(Strings, RandomFromStrFollowsTheSequenceFromLoad)
{
    TestHost host;  // each test process loads the module afresh
    const std::vector<std::string> expected = {"i0", "i0", "i8", "i2", "i2", "i6", "i3", "i1"};
    for (const std::string& item : expected)
        EXPECT_EQ(ResultOf(host, "bvRandomFromStr", {"i0|i1|i2|i3|i4|i5|i6|i7|i8|i9"}), item);
}

TEST(Strings, RandomFromStrDrawsEvenFromASingleItem)
{
    TestHost host;
    EXPECT_EQ(ResultOf(host, "bvRandomFromStr", {"only"}), "only");
    EXPECT_EQ(ResultOf(host, "bvRandomFromStr", {""}), "");
    // The two draws above advanced the sequence from load past 0, 0.
    const std::vector<std::string> expected = {"i8", "i2", "i2", "i6", "i3", "i1"};
    for (const std::string& item : expected)
        EXPECT_EQ(ResultOf(host, "bvRandomFromStr", {"i0|i1|i2|i3|i4|i5|i6|i7|i8|i9"}), item);
}

// Far into a long list, each draw still takes the item that the generator
// names: state * 134775813 + 1, then the high half of state * count.
TEST(Strings, RandomFromStrFindsTheDrawnItemOfALongList)
{
    TestHost host;
    constexpr uint32_t Count = 5000;
    std::string list = "i0";
    for (uint32_t i = 1; i < Count; ++i)
        list += "|i" + std::to_string(i);
    uint32_t state = 0;
    for (int draw = 0; draw < 200; ++draw) {
        state = state * 134775813u + 1u;
        const uint32_t pick = static_cast<uint32_t>((static_cast<uint64_t>(state) * Count) >> 32);
        ASSERT_EQ(ResultOf(host, "bvRandomFromStr", {list}), "i" + std::to_string(pick)) << "draw " << draw;
    }
}

TEST(Strings, RandomFromStrPicksAnItem)
{
    TestHost host;
    std::set<std::string> picked;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ResultOf(host, "bvRandomFromStr", {""}), "");
        EXPECT_EQ(ResultOf(host, "bvRandomFromStr", {"a"}), "a");
        picked.insert(ResultOf(host, "bvRandomFromStr", {"a|"}));
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", ""}));
}

TEST(Strings, IfThenStrTakesOnlyExactTruth)
{
    TestHost host;
    ExpectResults(host, "bvIfThenStr", {
        {{"True", "yes", "no"}, "yes"},
        {{"Checked", "yes", "no"}, "yes"},
        {{"true", "yes", "no"}, "no"},
        {{"TRUE", "yes", "no"}, "no"},
        {{"1", "yes", "no"}, "no"},
        {{"Yes", "yes", "no"}, "no"},
        {{"True ", "yes", "no"}, "no"},
        {{"", "yes", "no"}, "no"},
        {{"True", "", "no"}, ""},
        {{"Tr\xADue", "yes", "no"}, "no"},  // bytes count, not the locale
    });
}

TEST(Strings, IfAppendStrComparesBytes)
{
    TestHost host;
    ExpectResults(host, "bvIfAppendStr", {
        {{"file", ".txt"}, "file.txt"},
        {{"file.txt", ".txt"}, "file.txt"},
        {{"file.TXT", ".txt"}, "file.TXT.txt"},
        {{"file", ""}, "file"},
        {{"", "x"}, "x"},
        {{"t", ".txt"}, "t.txt"},  // shorter than the suffix
        {{"x\xAD" "a", "a\xAD"}, "x\xAD" "aa\xAD"},  // bytes count, not the locale
    });
}

TEST(Strings, IfPrependStrComparesBytes)
{
    TestHost host;
    ExpectResults(host, "bvIfPrependStr", {
        {{"name", "my_"}, "my_name"},
        {{"my_name", "my_"}, "my_name"},
        {{"My_name", "my_"}, "my_My_name"},
        {{"name", ""}, "name"},
        {{"", "x"}, "x"},
        {{"m", "my_"}, "my_m"},
        {{"\xAD" "ax", "a\xAD"}, "a\xAD\xAD" "ax"},  // bytes count, not the locale
    });
}

TEST(Strings, BlankResultNameWritesNothing)
{
    TestHost host;
    for (int id = 1; id <= 17; ++id) {
        const Registration& action = host.Registrations().at(id);  // after the "Strings" header
        ASSERT_EQ(action.id, static_cast<ActionId>(id));
        for (const char* blank : {"", " \t"}) {
            std::vector<std::string> params(action.count - 1, "'ab'");
            params.push_back(blank);
            host.ClearRecords();
            EXPECT_EQ(host.Run(action.name, params), 1u) << action.name;
            EXPECT_TRUE(host.SetCalls().empty()) << action.name << " wrote " << host.SetCalls().front().first;
        }
    }
}

// Shift-JIS bytes: "\x83\x5C" is one character whose second byte is a
// backslash, "\x82\xA0" is hiragana a.  Each case gives its result on a
// double-byte system and on a single-byte one; the suite runs in both.
struct CodePageCase {
    const char* action;
    std::vector<std::string> params;
    std::string doubleByte;
    std::string singleByte;
};

bool DoubleByteSystem() { return GetSystemMetrics(SM_DBCSENABLED) != 0; }

TEST(StringsDoubleByte, RunsInTheExpectedCodePage)
{
    // Set by the test entry that runs this suite in the Japanese locale.
    const char* expected = std::getenv("EXPECTED_ANSI_CODE_PAGE");
    if (!expected)
        GTEST_SKIP() << "no code page expected; running with " << GetACP();
    EXPECT_EQ(std::to_string(GetACP()), expected);
    EXPECT_TRUE(DoubleByteSystem());
}

TEST(StringsDoubleByte, CharactersStayWhole)
{
    const std::vector<CodePageCase> cases = {
        // An end that would start on a second byte does not match.
        {"bvEndsStr", {"\x83\x5C", "\\"}, "False", "True"},
        {"bvEndsStr", {"a\x83\x5C", "\x83\x5C"}, "True", "True"},
        // Two lead bytes make one character, so the backslash stands alone.
        {"bvEndsStr", {"\x83\x83\\", "\\"}, "True", "True"},
        {"bvEndsStr", {"\x83\x83\x83\\", "\\"}, "False", "True"},
        {"bvReverseStr", {"a\x82\xA0" "b"}, "b\x82\xA0" "a", "b\xA0\x82" "a"},
        {"bvReverseStr", {"\x82\xA0\x83\x5C"}, "\x83\x5C\x82\xA0", "\x5C\x83\xA0\x82"},
        {"bvReverseStr", {"ab\x83"}, "\x83" "ba", "\x83" "ba"},  // a lead byte with nothing after it
        // A quote byte inside a character is not doubled.
        {"bvQuotedStr", {"\x83\x5C", "\\"}, "\\\x83\x5C\\", "\\\x83\\\\\\"},
        {"bvQuotedStr", {"\\\x83\x5C", "\\"}, "\\\\\\\x83\x5C\\", "\\\\\\\x83\\\\\\"},
        // Nor a quote that is the character's lead byte.
        {"bvQuotedStr", {"\x83\x5C", "\x83"}, "\x83\x83\x5C\x83", "\x83\x83\x83\x5C\x83"},
        // Nor does it open, close or pair.
        {"bvDequotedStr", {"\\\x83\x5C\\", "\\"}, "\x83\x5C", "\x83"},
        {"bvDequotedStr", {"\\\x83\x5C", "\\"}, "\\\x83\x5C", "\x83"},
        {"bvDequotedStr", {"\\\x83\x5C\\\\x\\", "\\"}, "\x83\x5C\\x", "\x83\\"},
        // Cut in half all the same: counts are in bytes.
        {"bvLeftStr", {"\x82\xA0" "b", "1"}, "\x82", "\x82"},
        {"bvStartsStr", {"\x83\x5C", "\x83"}, "True", "True"},
        {"bvTrimStr", {"\t\x82\xA0 "}, "\x82\xA0", "\x82\xA0"},
    };
    TestHost host;
    const bool doubleByte = DoubleByteSystem();
    for (const CodePageCase& c : cases) {
        const std::string& expected = doubleByte ? c.doubleByte : c.singleByte;
        EXPECT_EQ(Shown(ResultOf(host, c.action, c.params)), Shown(expected))
            << ShownCall(c.action, c.params) << " in code page " << GetACP();
    }
}

// The trims work on the 16-bit copy of the text: whatever the code page
// makes of each byte and of each sequence of bytes, valid or not, there and
// back, is what comes out.
TEST(StringsDoubleByte, TrimsGiveWhatTheSixteenBitCopyKeeps)
{
    auto converted = [](const std::string& text, bool trimStart, bool trimEnd) {
        std::wstring wide(text.size(), L'\0');
        wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                        static_cast<int>(wide.size())));
        while (trimStart && !wide.empty() && wide.front() <= L' ')
            wide.erase(0, 1);
        while (trimEnd && !wide.empty() && wide.back() <= L' ')
            wide.pop_back();
        std::string back(wide.size() * 2, '\0');
        back.resize(WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), back.data(),
                                        static_cast<int>(back.size()), nullptr, nullptr));
        return back;
    };
    std::vector<std::string> texts = {
        // characters that come back as they are, a lead byte among their second bytes
        " \x82\xA0 abc\x88\x9F\x88\xA0 ", "\t\x83\x5C", "\xF0\x40 ", "abcd\x82\xA0" "efgh\x83\x5C\t ",
        // a lead byte before a blank, alone at the end, or before another lead byte
        "\x83 ", "ab\x83 ", " \x83\t", "\x83\x20x", "ab\x83", "\t\x83", "abcdefgh\x83", "\x83\x83\x83 ",
        // invalid second bytes, unassigned codes, and codes that come back as another
        "\x81\x7F", " \x81\xFD ", "\x85\x40", "\xFA\x4A ", " \xEE\xF9", "\xED\x40\x82\xA0 ",
        // single bytes that a double-byte code page may change
        " \x80\xA0\xFD\xFE\xFF ", "abcd \xFF",
    };
    for (int byte = 1; byte < 256; ++byte) {
        const std::string b(1, static_cast<char>(byte));
        for (const std::string& text : {b, " " + b + "x" + b + "\t", b + b + " " + b})
            texts.push_back(text);
    }
    // Short texts of any bytes, blanks and lead bytes frequent among them.
    uint32_t state = 2463534242u;
    for (int i = 0; i < 1000; ++i) {
        std::string text;
        for (uint32_t length = state % 13; text.size() < length;) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const char bytes[] = {' ', '\t', 'a', '\x83', static_cast<char>(1 + state % 255)};
            text += bytes[(state >> 8) % 5];
        }
        texts.push_back(text);
    }
    TestHost host;
    for (const std::string& text : texts) {
        EXPECT_EQ(Shown(ResultOf(host, "bvTrimStr", {text})), Shown(converted(text, true, true))) << Shown(text);
        EXPECT_EQ(Shown(ResultOf(host, "bvTrimLeftStr", {text})), Shown(converted(text, true, false)))
            << Shown(text);
        EXPECT_EQ(Shown(ResultOf(host, "bvTrimRightStr", {text})), Shown(converted(text, false, true)))
            << Shown(text);
    }
}

}  // namespace

// Lines of text files, name lists and patterns, and the fields of host
// script lines.
#include <gtest/gtest.h>

#include <string>

#include "text_lines.h"
#include "variable_list.h"
#include "variables.h"

namespace {

using namespace std::string_literals;

struct LinesCase {
    std::string text;
    TArrayStrings lines;
};

const LinesCase LineCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\r\nb\r\n", {"a", "b"}},   // the last break adds no line
    {"a\rb\nc", {"a", "b", "c"}}, // lone CR and lone LF
    {"a\n\rb", {"a", "", "b"}},   // LF CR is two breaks
    {"a\r\n\r\nb", {"a", "", "b"}},
    {"\r\n", {""}},
    {" a \t\r\n", {" a \t"}},       // nothing trimmed
    {"a\r\nb\0c\r\nd"s, {"a", "b"}},  // NUL ends the text
    {"\0a"s, {}},
    {"\xEF\xBB\xBFx=1", {"\xEF\xBB\xBFx=1"}},  // a byte-order mark is text like any other
};

TEST(SplitLines, BreaksAtCrLfLoneCrAndLoneLf)
{
    for (const LinesCase& c : LineCases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << "text \"" << c.text << "\"";
}

TEST(NameListItems, BarsCountAsCommasAndItemsAreTrimmed)
{
    EXPECT_EQ(NameListItems("a|b,c"), (TArrayStrings{"a", "b", "c"}));
    EXPECT_EQ(NameListItems(" a \t, b|"), (TArrayStrings{"a", "b", ""}));
    EXPECT_EQ(NameListItems("x,x||"), (TArrayStrings{"x", "x", "", ""}));
    EXPECT_EQ(NameListItems(""), (TArrayStrings{""}));
    EXPECT_EQ(NameListItems("\xA0x\xA0"), (TArrayStrings{"\xA0x\xA0"}));  // no-break spaces stay
}

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

const PatternCase PatternCases[] = {
    {"Temp1", "Temp*", true},
    {"Temp", "Temp*", true},
    {"temp1", "Temp*", false},  // case counts
    {"Tem", "Temp*", false},    // shorter than the prefix
    {"", "*", true},
    {"anything", "*", true},
    {"", "a*", false},
    // the last character goes, whatever it is
    {"a*bc", "a*b", true},
    {"ab", "a*b", false},
    {"abc", "*abc", false},
};

TEST(PrefixPattern, NameMustBeginWithThePatternLessItsLastCharacter)
{
    for (const PatternCase& c : PatternCases)
        EXPECT_EQ(MatchesPrefixPattern(c.name, c.pattern), c.matches)
            << "name \"" << c.name << "\", pattern \"" << c.pattern << "\"";
    EXPECT_TRUE(IsPrefixPattern("a*b"));
    EXPECT_FALSE(IsPrefixPattern("ab"));
}

TEST(VariableLine, NameBeforeTheFirstEqualsSign)
{
    EXPECT_EQ(LineName(" a =b=c"), " a ");
    EXPECT_EQ(LineValue(" a =b=c"), "b=c");
    EXPECT_EQ(LineName("=v"), "");
    EXPECT_TRUE(HasNameAndValue("=v"));
    EXPECT_FALSE(HasNameAndValue("no sign"));
    EXPECT_EQ(LineName("no sign"), "");
    EXPECT_EQ(LineValue("no sign"), "no sign");
}

TEST(ScriptField, RefusesWhatCouldEndTheQuotedField)
{
    for (const char* text : {"", "Name", "C:\\Temp\\vars.txt", " a b ", "it's", "\xA0\t"})
        EXPECT_TRUE(IsScriptField(text)) << "\"" << text << "\"";
    for (const char* text : {"\"", "a\" \"b", "a\rb", "a\nb", "a\r\nClearVariables \"b"})
        EXPECT_FALSE(IsScriptField(text)) << "\"" << text << "\"";
    EXPECT_EQ(ScriptLine("SaveVariables", {"C:\\v.txt"}), "SaveVariables \"C:\\v.txt\"");
}

}  // namespace

/*
 * Runs SplitText over a table of separators and texts and compares the parts, then checks that a
 * filled array is replaced and not appended to.
 */
#include <gtest/gtest.h>

#include "split_text.h"

namespace {

struct SplitCase {
    const char* separator;
    const char* text;
    TArrayStrings parts;
};

// Each cut adds one part, so an empty text still gives one empty part. In "aaa" the match at 0
// uses two letters and leaves "a".
const SplitCase Cases[] = {
    {"|", "a|b|c", {"a", "b", "c"}},
    {"|", "a||", {"a", "", ""}},
    {"|", "|a", {"", "a"}},
    {"|", "", {""}},
    {"|", "abc", {"abc"}},
    {"|", " a | b ", {" a ", " b "}},  // nothing trimmed
    // occurrences from the left, not overlapping
    {"aa", "aaa", {"", "a"}},
    {"aa", "aaaa", {"", "", ""}},
    {"::", "x::y::z", {"x", "y", "z"}},
    // letter case counts
    {"X", "axb", {"axb"}},
    {"x", "axbXc", {"a", "bXc"}},
    // an empty separator leaves the text whole
    {"", "a,b", {"a,b"}},
    {"", "", {""}},
};

TEST(SplitText, CutsAtEveryOccurrence)
{
    for (const SplitCase& c : Cases) {
        TArrayStrings parts;
        SplitText(c.separator, c.text, parts);
        EXPECT_EQ(parts, c.parts) << "separator \"" << c.separator << "\", text \"" << c.text << "\"";
    }
}

TEST(SplitText, ReplacesWhatTheArrayHeld)
{
    // Three old entries against one new part, so leftovers would show.
    TArrayStrings parts = {"old", "older", "oldest"};
    SplitText(",", "new", parts);
    EXPECT_EQ(parts, TArrayStrings{"new"});
}

}  // namespace

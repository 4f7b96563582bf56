// bvSetVar, bvClearVariables and bvSaveVariables, end to end through the test
// host, whose "SaveVariables", "DefineVar" and "ClearVariables" do the host's
// part.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scratch_folder.h"
#include "test_host.h"

namespace {

using namespace std::string_literals;
using Writes = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// The prefix runs through the opening quote, so a played line is this text, then the path, then a
// closing quote.
const char* const SaveCommand = "SaveVariables \"";

// A cleared name takes two script lines, the definition before the clearing. The tests compare
// whole lists, so this order counts.
Lines DefineLines(const std::string& name)
{
    return {"DefineVar \"" + name + "\" \"Undefined\" \"\" \"Global\" \"\"",
            "ClearVariables \"" + name + "\""};
}

// Needed for more than convenience: without this overload, two literals such as {"Temp1", "TempX"}
// would fit std::string's iterator-pair constructor and be read as one broken range.
Lines DefineLines(std::initializer_list<const char*> names)
{
    Lines lines;
    // A const char* converts to std::string but not to an initializer_list, so the call inside the
    // loop picks the other overload and does not recurse.
    for (const char* name : names)
        for (std::string& line : DefineLines(name))
            lines.push_back(line);
    return lines;
}

// The played lines other than the module's requests to save the variables.
Lines WithoutSaveLines(const Lines& played)
{
    Lines rest;
    for (const std::string& line : played)
        if (line.rfind(SaveCommand, 0) != 0)
            rest.push_back(line);
    return rest;
}

// The paths of the files the module asked the host to save the variables into.
Lines SavePaths(const Lines& played)
{
    Lines paths;
    // The length passed to substr leaves out the prefix and the closing quote. For a path of 8
    // characters the line has 15 + 8 + 1 = 24, and 24 - 15 - 1 gives 8 back.
    for (const std::string& line : played)
        if (line.rfind(SaveCommand, 0) == 0)
            paths.push_back(line.substr(std::string(SaveCommand).size(),
                                        line.size() - std::string(SaveCommand).size() - 1));
    return paths;
}

// Reads the paths from the recorded lines, so call it before ClearRecords. With no save request
// recorded it checks nothing.
void ExpectTemporaryFilesGone(const TestHost& host)
{
    for (const std::string& path : SavePaths(host.PlayedLines()))
        EXPECT_FALSE(FileIsThere(path)) << path;
}

// bvSetVar

struct SetVarCase {
    const char* names;
    const char* values;
    const char* separator;
    // The expected writes in order, since the test compares them with the recorded calls as a
    // sequence.
    Writes writes;
};

// Equal counts pair up, and a single value goes to each name. Otherwise an index from 0 is
// appended, with values in the outer loop and names in the inner one: "a,b" with "1|2|3" writes
// a0, b0, a1, b1, a2, b2. A blank name still counts as a position, so in "a,,b" the name b gets
// the third value. A blank separator such as " \t" means "|", while " ; " is matched with its
// spaces, which leaves "1;2" as one value.
const SetVarCase SetVarCases[] = {
    // as many values as names
    {"a,b", "1|2", "", {{"a", "1"}, {"b", "2"}}},
    {"a", "1", "", {{"a", "1"}}},
    {"a,b", "|", "", {{"a", ""}, {"b", ""}}},
    // one value for every name
    {"a,b", "1", "", {{"a", "1"}, {"b", "1"}}},
    // indexed variables, value by value
    {"a", "1|2|3", "", {{"a0", "1"}, {"a1", "2"}, {"a2", "3"}}},
    {"a,b", "1|2|3", "", {{"a0", "1"}, {"b0", "1"}, {"a1", "2"}, {"b1", "2"}, {"a2", "3"}, {"b2", "3"}}},
    // separators
    {"a,b", "1;2", ";", {{"a", "1"}, {"b", "2"}}},
    {"a,b", "1|2", " \t", {{"a", "1"}, {"b", "2"}}},
    {"a,b", "1 ; 2", " ; ", {{"a", "1"}, {"b", "2"}}},
    {"a,b", "1;2", " ; ", {{"a", "1;2"}, {"b", "1;2"}}},
    // names untrimmed; blank ones written nowhere
    {"a, b", "1|2", "", {{"a", "1"}, {" b", "2"}}},
    {"a,,b", "1|2|3", "", {{"a", "1"}, {"b", "3"}}},
    {",", "x", "", {}},
};

// The result is 1 even for the names ",", where two blank names leave nothing to write.
TEST(SetVar, SetsNamesFromValues)
{
    for (const SetVarCase& c : SetVarCases) {
        TestHost host;
        EXPECT_EQ(host.Run("bvSetVar", {c.names, c.values, c.separator}), 1u) << c.names;
        EXPECT_EQ(host.SetCalls(), c.writes)
            << "names \"" << c.names << "\", values \"" << c.values << "\", separator \"" << c.separator << "\"";
    }
}

// Refusal returns 0 and writes LastError alone. The values "|" in the table above are not blank as
// a text, so they pass and set empty strings.
TEST(SetVar, BlankNamesOrValuesAreRefused)
{
    const std::pair<const char*, const char*> cases[] = {{"", "1"}, {" \t", "1"}, {"a", ""}, {"a", "  "}};
    for (const auto& [names, values] : cases) {
        TestHost host;
        EXPECT_EQ(host.Run("bvSetVar", {names, values, ""}), 0u);
        EXPECT_EQ(host.SetCalls(), (Writes{{"LastError", "Invalid \"bvSetVar\" action arguments"}}))
            << "names \"" << names << "\", values \"" << values << "\"";
    }
}

// bvClearVariables

TEST(ClearVariables, NamedItemsAreDefinedAndClearedWithoutAskingForTheList)
{
    // Items are split at both "|" and "," and trimmed. The name b has no host variable and still
    // gets its two lines, because a plain name is not looked up.
    TestHost host;
    host.SetVar("a", "1");
    host.SetVar("c", "3");
    EXPECT_EQ(host.Run("bvClearVariables", {" a |b, c"}), 1u);
    EXPECT_EQ(host.PlayedLines(), DefineLines({"a", "b", "c"}));
    EXPECT_EQ(host.Var("a"), "");
    EXPECT_EQ(host.Var("c"), "");
    EXPECT_TRUE(host.Errors().empty());
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST(ClearVariables, EmptyListDefinesTheEmptyName)
{
    TestHost host;
    EXPECT_EQ(host.Run("bvClearVariables", {""}), 1u);
    EXPECT_EQ(host.PlayedLines(), DefineLines({""}));
}

// Matching is by case, so temp2 survives "Temp*". The cleared names follow the order of the host's
// list, not of the request.
TEST(ClearVariables, PatternClearsMatchingHostVariablesByCase)
{
    TestHost host;
    for (const char* name : {"Temp1", "Other", "temp2", "TempX"})
        host.SetVar(name, "v");
    EXPECT_EQ(host.Run("bvClearVariables", {"Temp*"}), 1u);
    EXPECT_EQ(SavePaths(host.PlayedLines()).size(), 1u);
    EXPECT_EQ(WithoutSaveLines(host.PlayedLines()), DefineLines({"Temp1", "TempX"}));
    EXPECT_EQ(host.Var("Temp1"), "");
    EXPECT_EQ(host.Var("temp2"), "v");
    EXPECT_EQ(host.Var("Other"), "v");
    ExpectTemporaryFilesGone(host);
}

// CR, LF and CRLF each end a line, and the name stops at the first "=", so "C=x=y" gives C. The
// line without a sign gives an empty name, q"uote is skipped and reported, and D is lost because
// reading stops at the NUL. The s suffix on the literal keeps the text behind that NUL.
TEST(ClearVariables, StarTakesEveryLineOfTheHostsFile)
{
    TestHost host;
    // lone CR and LF, a line without "=", a name with a double quote, and a NUL
    host.SaveVariablesAs("A=1\rB=2\nno sign\r\nq\"uote=3\r\nC=x=y\r\n\0D=4\r\n"s);
    EXPECT_EQ(host.Run("bvClearVariables", {"*"}), 1u);
    EXPECT_EQ(WithoutSaveLines(host.PlayedLines()), DefineLines({"A", "B", "", "C"}));
    EXPECT_EQ(host.Var("LastError"), "Invalid \"bvClearVariables\" action arguments");  // q"uote
    ExpectTemporaryFilesGone(host);
}

TEST(ClearVariables, ListIsFetchedAtTheFirstPatternAndReused)
{
    TestHost host;
    host.SetVar("A1", "v");
    host.Run("bvClearVariables", {"x,A*,y,B*"});
    EXPECT_EQ(host.PlayedLines().at(2), SaveCommand + SavePaths(host.PlayedLines()).at(0) + "\"");
    EXPECT_EQ(SavePaths(host.PlayedLines()).size(), 1u);
    // names cleared earlier in the call stay in the list
    host.ClearRecords();
    host.Run("bvClearVariables", {"A*,A*"});
    EXPECT_EQ(WithoutSaveLines(host.PlayedLines()), DefineLines({"A1", "A1"}));
}

// A failed fetch is not remembered: each of the two patterns asks once more. The missing file
// counts as no matches, so the action still returns 1.
TEST(ClearVariables, ListIsFetchedAgainWhileTheHostGaveNone)
{
    TestHost host;
    host.SaveNoVariablesFile();
    EXPECT_EQ(host.Run("bvClearVariables", {"A*,B*"}), 1u);
    EXPECT_EQ(SavePaths(host.PlayedLines()).size(), 2u);
    EXPECT_TRUE(WithoutSaveLines(host.PlayedLines()).empty());
}

// A double quote would end the quoted argument early, and a CR or LF would start another script
// line, here one that clears Evil. Only the offending items are dropped; ok is still processed and
// the result stays 1.
TEST(ClearVariables, NamesThatCouldBreakTheScriptLineAreSkippedAndReported)
{
    TestHost host;
    host.SetVar("Evil", "kept");
    EXPECT_EQ(host.Run("bvClearVariables", {"a\" \"b,x\rClearVariables \"Evil,c\nd,ok"}), 1u);
    EXPECT_EQ(host.PlayedLines(), DefineLines({"ok"}));
    EXPECT_EQ(host.Var("Evil"), "kept");
    EXPECT_EQ(host.Var("LastError"), "Invalid \"bvClearVariables\" action arguments");
    EXPECT_EQ(host.SetCalls().size(), 1u);  // once, whatever the number of such names
}

// bvSaveVariables

class SaveVariables : public ::testing::Test {
protected:
    // Declaration order matters: file is built from folder, and host, declared last, is destroyed
    // before the folder.
    ScratchFolder folder;
    const std::string file = folder / "saved.txt";
    TestHost host;
};

// The host writes straight into the target file, so the path in the save request is the caller's
// own and the module reads no variable.
TEST_F(SaveVariables, BlankListLeavesTheWholeSaveToTheHost)
{
    host.SetVar("A", "1");
    EXPECT_EQ(host.Run("bvSaveVariables", {" \t", file}), 1u);
    EXPECT_EQ(host.PlayedLines(), Lines{SaveCommand + file + "\""});
    EXPECT_TRUE(host.GetCalls().empty());
    EXPECT_EQ(ReadWholeFile(file), "A=1\r\n");
}

// With a blank list the path itself becomes part of a script line, so it must not hold quotes or
// line breaks. Unlike a bad name in bvClearVariables, a bad path stops the action with 0.
TEST_F(SaveVariables, BlankListWithAPathThatCouldBreakTheScriptLineIsRefused)
{
    for (const char* path : {"a\" \"b", "x\r\nSetVar \"Evil\" \"1", "y\nz"}) {
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvSaveVariables", {"", path}), 0u);
        EXPECT_TRUE(host.PlayedLines().empty()) << path;
        EXPECT_EQ(host.Var("LastError"), "Invalid \"bvSaveVariables\" action arguments");
    }
    EXPECT_FALSE(host.HasVar("Evil"));
}

// A plain name matches the host's list whatever its case. The list only proves that the variable
// exists: the value comes from the variable itself, so "stale" is not written.
TEST_F(SaveVariables, NamedItemTakesTheListsSpellingAndTheCurrentValue)
{
    host.SetVar("NAME", "a=b");
    host.SaveVariablesAs("NAME=stale\r\n");
    EXPECT_EQ(host.Run("bvSaveVariables", {"Name", file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), "Name=a=b\r\n");
    ExpectTemporaryFilesGone(host);
}

// More than case: in the user's locale a soft hyphen is ignored and "ß"
// equals "ss"; accents still count.  CompareStringA is the judge.
TEST_F(SaveVariables, NamesMatchExactlyAsTheUsersLocaleComparesThemWithoutCase)
{
    const std::vector<std::string> hostNames = {"STRASSE", "SON", "OEUVRE", "CAF\xC9", "Name1", ""};
    std::string hostLines;
    for (const std::string& name : hostNames)
        hostLines += name + "=1\r\n";
    host.SaveVariablesAs(hostLines + "NoSign\r\n");
    const std::vector<std::string> names = {"Stra\xDF" "e", "S\xADon", "\x9C" "uvre", "cafe", "caf\xE9",
                                            "name",         "\xAD",    "",           "nosign"};
    std::string list, expected;
    for (const std::string& name : names) {
        list += (&name == &names.front() ? "" : ",") + name;
        for (const std::string& hostName : hostNames)
            if (CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name.data(), static_cast<int>(name.size()),
                               hostName.data(), static_cast<int>(hostName.size())) == CSTR_EQUAL) {
                expected += name + "=\r\n";
                break;
            }
    }
    EXPECT_EQ(host.Run("bvSaveVariables", {list, file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), expected);
}

// A line without "=" has no name at all, not even the empty one that a name
// of ignored characters equals.
TEST_F(SaveVariables, LineWithoutEqualsSignHasNoNameToMatch)
{
    ASSERT_EQ(CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, "\xAD", 1, "", 0), CSTR_EQUAL)
        << "the locale does not ignore the soft hyphen";
    host.SaveVariablesAs("NoSign\r\n");
    EXPECT_EQ(host.Run("bvSaveVariables", {"\xAD", file}), 1u);
    EXPECT_FALSE(FileIsThere(file));
}

// For a pattern the values come from the host's file, as no variable is set here. Matching is by
// case, which leaves out ab, and each copied line ends in CRLF whatever break it had.
TEST_F(SaveVariables, PatternCopiesTheHostsLinesInItsOrder)
{
    host.SaveVariablesAs("A1=1\r\nB=2\rAb=x=y\nab=3\r\n");
    EXPECT_EQ(host.Run("bvSaveVariables", {"A*", file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), "A1=1\r\nAb=x=y\r\n");
}

// Items are handled in turn without removing duplicates: A1, A* and a1 give one line each, missing
// gives none, and "*" gives A1 and B. One fetched list serves the whole call.
TEST_F(SaveVariables, EveryOccurrenceIsWritten)
{
    host.SetVar("A1", "1");
    host.SetVar("B", "2");
    EXPECT_EQ(host.Run("bvSaveVariables", {"A1|A*,a1,missing,*", file}), 1u);
    EXPECT_EQ(SavePaths(host.PlayedLines()).size(), 1u);
    EXPECT_EQ(ReadWholeFile(file), "A1=1\r\nA1=1\r\na1=1\r\nA1=1\r\nB=2\r\n");
}

// Such a line is taken as an empty name whose value is the whole line, leading space included, and
// is written as name, "=", value.
TEST_F(SaveVariables, LineWithoutEqualsSignIsCopiedBehindOne)
{
    host.SaveVariablesAs("first line\r\n second\r\nX=1\r\n");
    EXPECT_EQ(host.Run("bvSaveVariables", {"*", file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), "=first line\r\n= second\r\nX=1\r\n");
}

// The target is left alone until there is something to write, and finding nothing still returns 1.
TEST_F(SaveVariables, NothingFoundLeavesAnExistingFileUntouched)
{
    ASSERT_TRUE(WriteWholeFile(file, "old"));
    host.SetVar("A", "1");
    EXPECT_EQ(host.Run("bvSaveVariables", {"B,C*", file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), "old");

    // Without the host's list even the existing variable A counts as not found, since plain names
    // are looked up there too.
    host.SaveNoVariablesFile();
    EXPECT_EQ(host.Run("bvSaveVariables", {"A", file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_FALSE(host.HasVar("LastError"));
}

// The old text is longer than the new one, so a file that was overwritten but not truncated would
// show a leftover tail.
TEST_F(SaveVariables, ExistingFileIsReplaced)
{
    ASSERT_TRUE(WriteWholeFile(file, "a much longer text than what is saved\r\n"));
    host.SetVar("A", "1");
    EXPECT_EQ(host.Run("bvSaveVariables", {"A", file}), 1u);
    EXPECT_EQ(ReadWholeFile(file), "A=1\r\n");
}

// The three paths are a file in a missing folder, an empty path and a folder. Each fails with 0,
// yet the temporary file is still removed, and the missing folder is not created.
TEST_F(SaveVariables, FileThatCannotBeCreatedEndsTheActionWithoutMessage)
{
    host.SetVar("A", "1");
    for (const std::string& path : {folder / "missing\\saved.txt", std::string(), folder.Path()}) {
        host.ClearRecords();
        EXPECT_EQ(host.Run("bvSaveVariables", {"A", path}), 0u) << path;
        EXPECT_FALSE(host.HasVar("LastError"));
        ExpectTemporaryFilesGone(host);
    }
    EXPECT_FALSE(FileIsThere(folder / "missing"));
}

// bvClearVariables and bvSaveVariables alike

// A variables file that the host keeps open ends the action without a
// message; the module still deletes it once the host lets go.
TEST(HostsVariablesFile, UnreadableFileEndsTheActionAndIsStillDeleted)
{
    ScratchFolder folder;
    const std::string file = folder / "saved.txt";
    const struct {
        const char* action;
        std::vector<std::string> params;
    } cases[] = {
        {"bvClearVariables", {"T*,x"}},
        {"bvSaveVariables", {"T1", file}},
    };
    // A file that exists but cannot be read returns 0, whereas a file the host did not write
    // returns 1. The plain name x behind the pattern T* is not reached either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TestHost host;
        host.SetVar("T1", "v");
        host.HoldSavedFiles();
        EXPECT_EQ(host.Run(c.action, c.params), 0u);
        EXPECT_TRUE(WithoutSaveLines(host.PlayedLines()).empty()) << "nothing defined or cleared";
        EXPECT_FALSE(FileIsThere(file)) << "nothing saved";
        EXPECT_EQ(host.Var("T1"), "v");
        EXPECT_FALSE(host.HasVar("LastError"));
        // The release has to come before the check, as the deletion can only finish once the host
        // no longer holds the file.
        host.ReleaseSavedFiles();
        ExpectTemporaryFilesGone(host);
    }
}

}  // namespace

// The variable and script services, against callbacks of our own.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../blackbox/import_patch.h"
#include "failure.h"
#include "globals.h"
#include "variables.h"

namespace {

// One call of the host's set callback, copied, because the pointers need not outlive the call.
struct SetCall {
    std::string name, value;
    bool valueIsText;  // a pointer to a NUL-terminated text, never null
};
// The callbacks are plain function pointers without a context argument, so they record into these
// globals, in call order. SetUp empties them before each test.
std::vector<SetCall> setCalls;
std::vector<std::string> getCalls;
std::vector<std::string> playedLines;
const char* getAnswer;  // what the host answers; null leaves the pointer null
// The block most recently handed out by AnswerGet, kept so that a test can check that this very
// block was released.
char* answerBlock;
std::vector<HGLOBAL> freedBlocks;
decltype(&GlobalFree) realGlobalFree;

void VY_REGISTER RecordSet(const char* name, const char* value)
{
    // Null is recorded as an empty text, so only valueIsText tells the two apart.
    setCalls.push_back({name, value ? value : "", value != nullptr});
}

// Plays the host's side of a read: it allocates a block, stores its address through value and
// leaves the release to the caller.
void VY_REGISTER AnswerGet(const char* name, char** value)
{
    getCalls.push_back(name);
    // The caller must clear the pointer first, since a host without an answer leaves it untouched
    // and an old value would look like a block.
    if (*value)
        ADD_FAILURE() << "the answer pointer was not null";
    if (!getAnswer)
        return;
    // GMEM_FIXED makes the handle the address itself, so the block can be written directly and
    // later be given to GlobalFree as it is.
    answerBlock = static_cast<char*>(GlobalAlloc(GMEM_FIXED, std::strlen(getAnswer) + 1));
    std::strcpy(answerBlock, getAnswer);
    *value = answerBlock;
}

void VY_REGISTER RecordLine(const char* line)
{
    playedLines.push_back(line);
}

// Notes the block and passes it on through the saved pointer, so it is still really freed.
HGLOBAL WINAPI RecordGlobalFree(HGLOBAL block)
{
    freedBlocks.push_back(block);
    return realGlobalFree(block);
}

// Puts the recorders in place of the three host callbacks and of the executable's GlobalFree
// import. googletest builds a new fixture object for each test, so saved_ and freePatch_ belong to
// one test only.
class VariableServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the assignments below, or TearDown would restore the recorders.
        saved_ = {HostSetVariable, HostGetVariable, HostPlayAction};
        HostSetVariable = &RecordSet;
        HostGetVariable = &AnswerGet;
        HostPlayAction = &RecordLine;
        setCalls.clear();
        getCalls.clear();
        playedLines.clear();
        freedBlocks.clear();
        getAnswer = nullptr;
        answerBlock = nullptr;
        realGlobalFree = reinterpret_cast<decltype(&GlobalFree)>(freePatch_.Original());
    }
    // Runs even after a failed ASSERT in the test body, so the callbacks do not stay replaced for
    // later tests.
    void TearDown() override
    {
        HostSetVariable = std::get<0>(saved_);
        HostGetVariable = std::get<1>(saved_);
        HostPlayAction = std::get<2>(saved_);
    }

private:
    std::tuple<HostSetVariableFn, HostGetVariableFn, HostPlayActionFn> saved_;
    ImportPatch freePatch_{GetModuleHandleA(nullptr), "KERNEL32.dll", "GlobalFree",
                           reinterpret_cast<void*>(&RecordGlobalFree)};
};

}  // namespace

TEST_F(VariableServices, SetVariablePassesNamesUntrimmedAndSkipsBlankOnes)
{
    struct Case {
        const char* name;
        bool written;
    } const cases[] = {
        {"", false},
        {" \t ", false},
        {"\x01\x1F\r\n", false},
        {"Result", true},
        {" Result ", true},
        {"\xA0", true},  // above 32: not blank
        {"\xFF", true},
    };
    for (const Case& test : cases) {
        setCalls.clear();
        SetVariable(test.name, "value");
        if (!test.written) {
            EXPECT_TRUE(setCalls.empty()) << "name \"" << test.name << "\"";
            continue;
        }
        // ASSERT ends the test here; after a mere EXPECT the next lines could index an empty
        // vector.
        ASSERT_EQ(setCalls.size(), 1u);
        EXPECT_EQ(setCalls[0].name, test.name);
        EXPECT_EQ(setCalls[0].value, "value");
    }
}

// An empty value must reach the host as a pointer to an empty text, not as null.
TEST_F(VariableServices, EmptyValueArrivesAsAnEmptyText)
{
    SetVariable("Result", "");
    ASSERT_EQ(setCalls.size(), 1u);
    EXPECT_TRUE(setCalls[0].valueIsText);
    EXPECT_EQ(setCalls[0].value, "");
}

// Blankness is judged on the base, before the index is added: "" with index 0 would otherwise
// become the writable name "0". INT32_MIN is included because its magnitude does not fit in 32
// signed bits.
TEST_F(VariableServices, SetIndexedVariableAppendsTheDecimalIndex)
{
    struct Case {
        int32_t index;
        const char* base;
        const char* name;  // null: nothing is written
    } const cases[] = {
        {0, "Files", "Files0"},
        {12, "Files", "Files12"},
        {-1, "Files", "Files-1"},
        {INT32_MIN, "Files", "Files-2147483648"},
        {3, " Files ", " Files 3"},
        {0, "", nullptr},
        {5, " \t", nullptr},
    };
    for (const Case& test : cases) {
        setCalls.clear();
        SetIndexedVariable(test.index, test.base, "v");
        if (!test.name) {
            EXPECT_TRUE(setCalls.empty()) << "base \"" << test.base << "\"";
            continue;
        }
        ASSERT_EQ(setCalls.size(), 1u);
        EXPECT_EQ(setCalls[0].name, test.name);
    }
}

TEST_F(VariableServices, GetVariableCopiesAndReleasesTheHostsBlock)
{
    const std::string longText(100000, 'x');
    // The empty answer matters too: the host still allocated one byte for the terminator, and that
    // block has to be released like the others.
    for (const std::string& text : {std::string("value"), std::string(), longText}) {
        freedBlocks.clear();
        getAnswer = text.c_str();
        EXPECT_EQ(GetVariable(" Name "), text);
        // Exactly one release: none would leak the host's block, two would free it twice.
        ASSERT_EQ(freedBlocks.size(), 1u);
        EXPECT_EQ(freedBlocks[0], answerBlock);
    }
    EXPECT_EQ(getCalls.back(), " Name ");
}

TEST_F(VariableServices, GetVariableWithANullAnswerGivesEmptyAndReleasesNothing)
{
    // SetUp left getAnswer null, so AnswerGet records the name and returns without allocating.
    EXPECT_EQ(GetVariable(""), "");  // a blank name is passed on too
    EXPECT_EQ(getCalls, std::vector<std::string>{""});
    EXPECT_TRUE(freedBlocks.empty());

    getAnswer = "Some title";
    EXPECT_EQ(GetPublicationTitle(), "Some title");
    EXPECT_EQ(getCalls.back(), "PubTitle");
}

TEST_F(VariableServices, DefineVariableHandsExactlyTwoLines)
{
    DefineVariable("x");
    EXPECT_EQ(playedLines, (std::vector<std::string>{
                               "DefineVar \"x\" \"Undefined\" \"\" \"Global\" \"\"",
                               "ClearVariables \"x\"",
                           }));
    playedLines.clear();
    // An empty name is not skipped here, unlike in SetVariable.
    ClearVariable("");
    EXPECT_EQ(playedLines, std::vector<std::string>{"ClearVariables \"\""});
}

// With the pointers null, writes do nothing, reads give an empty text and ReportFailure still
// returns 0. DefineVariable needs no expectation: a call through a null pointer would crash the
// test.
TEST_F(VariableServices, CallbacksNotRegisteredAreNotCalled)
{
    HostSetVariable = nullptr;
    HostGetVariable = nullptr;
    HostPlayAction = nullptr;
    SetVariable("Result", "value");
    EXPECT_EQ(GetVariable("Result"), "");
    DefineVariable("x");
    EXPECT_EQ(ReportFailure("message", "Result"), 0);
}

// The message goes to LastError first and "False" to the named variable second; without a name
// only LastError is written.
TEST_F(VariableServices, FailureWritesLastErrorBeforeTheResultVariable)
{
    EXPECT_EQ(ReportFailure("The file \"a\" not exists", "Result"), 0);
    ASSERT_EQ(setCalls.size(), 2u);
    EXPECT_EQ(setCalls[0].name, "LastError");
    EXPECT_EQ(setCalls[0].value, "The file \"a\" not exists");
    EXPECT_EQ(setCalls[1].name, "Result");
    EXPECT_EQ(setCalls[1].value, "False");

    setCalls.clear();
    ReportFailure("message");
    ASSERT_EQ(setCalls.size(), 1u);
    EXPECT_EQ(setCalls[0].name, "LastError");
}

TEST(FailureMessages, TextsOfTheFiveForms)
{
    EXPECT_EQ(InvalidArgumentsMessage(52), "Invalid \"bvErrorMessage\" action arguments");
    EXPECT_EQ(FileNotExistsMessage(" C:\\a b.txt "), "The file \" C:\\a b.txt \" not exists");
    EXPECT_EQ(PathNotExistsMessage("C:\\none"), "The path \"C:\\none\" not exists");
}

// Compares with the message Windows itself gives for code 0, so the test does not depend on the
// system's language.
TEST(FailureMessages, SystemErrorTextDropsTrailingDotsAndBlanks)
{
    char raw[256];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, 0,
                                  0, raw, sizeof raw, nullptr);
    ASSERT_GT(length, 0u);
    const std::string full(raw, length);
    const std::string text = SystemErrorText(0);
    ASSERT_FALSE(text.empty());
    // The text must be the beginning of the full message, and the next check allows only dots,
    // spaces and line breaks in the part that was cut off.
    EXPECT_EQ(full.compare(0, text.size(), text), 0) << full;
    EXPECT_EQ(full.find_first_not_of(". \r\n", text.size()), std::string::npos) << full;
    EXPECT_NE(text.back(), '.');

    // A code the system has no message for.
    const DWORD unknown = 0x2000BEEF;
    // Confirms first that the system really has no message for this code, so that the empty text
    // below is the right answer.
    ASSERT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, unknown,
                             0, raw, sizeof raw, nullptr),
              0u);
    EXPECT_EQ(SystemErrorText(unknown), "");
}

// A result of the Windows facility carries a system error code in its low 16 bits: 0x80070020
// gives 32, the sharing violation. STG_E_ACCESSDENIED, 0x80030005, also ends in 5 like
// ERROR_ACCESS_DENIED but belongs to the storage facility, so it is looked up whole.
TEST(FailureMessages, ComErrorTextUnwrapsOnlyWindowsCodes)
{
    const struct {
        HRESULT result;
        DWORD code;  // whose system message text is expected
    } cases[] = {
        {HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION), ERROR_SHARING_VIOLATION},
        {E_OUTOFMEMORY, ERROR_OUTOFMEMORY},  // of the Windows facility too
        {STG_E_ACCESSDENIED, static_cast<DWORD>(STG_E_ACCESSDENIED)},  // not ERROR_ACCESS_DENIED
        {E_FAIL, static_cast<DWORD>(E_FAIL)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComErrorText(c.result), SystemErrorText(c.code)) << std::hex << c.result;
}

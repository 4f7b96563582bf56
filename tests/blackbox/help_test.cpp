// The compiled help actions: the exact HTML Help calls, seen through a
// recorder put in place of HtmlHelpA, and real help windows opened on a
// compiled fixture file and closed again.
#include <gtest/gtest.h>

#include <windows.h>
#include <htmlhelp.h>

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "action_outcome.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"

namespace {

using Arguments = std::vector<std::string>;

// Runs a help action: the help file, the action's own arguments, "Result".
uint32_t RunHelp(TestHost& host, const std::string& action, const std::string& helpFile,
                 Arguments arguments = {})
{
    // The list is taken by value, so the shared case tables stay unchanged. {"12"} becomes the
    // help file, "12" and "Result".
    arguments.insert(arguments.begin(), helpFile);
    arguments.push_back("Result");
    return host.Run(action, arguments);
}

// ---------------------------------------------------------------------------
// The calls made, recorded.

struct HelpCall {
    HWND caller;
    std::string file;
    UINT command;
    DWORD_PTR data;
    // Text and record are copied during the call, since the caller's memory need not outlive it.
    // An empty optional means that no pointer was passed or that the command was another one.
    std::optional<std::string> keyword;      // HH_DISPLAY_INDEX: the text pointed at
    std::optional<HH_FTS_QUERY> searchQuery;  // HH_DISPLAY_SEARCH: the record pointed at
};

// The recorder's state is global because HtmlHelpA's signature has no room for a context.
std::vector<HelpCall> recordedCalls;
HWND recordedAnswer;
DWORD recordedErrorCode;

HWND WINAPI RecordHtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    // A std::string must not be built from a null pointer, so a null file name is recorded as a
    // visible marker.
    HelpCall call{caller, file ? file : "(null)", command, data, std::nullopt, std::nullopt};
    if (command == HH_DISPLAY_INDEX && data)
        call.keyword = reinterpret_cast<const char*>(data);
    if (command == HH_DISPLAY_SEARCH && data)
        call.searchQuery = *reinterpret_cast<const HH_FTS_QUERY*>(data);
    recordedCalls.push_back(call);
    // Set last, because recording the call allocates memory and could change the thread's error
    // code.
    SetLastError(recordedErrorCode);
    return recordedAnswer;
}

class RecordedHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The actions look for the file before they call HTML Help, so it has to exist even though
        // its content is not used.
        ASSERT_TRUE(WriteWholeFile(helpFile, "not read: the recorder answers"));
        recordedCalls.clear();
        AnswerWindow();
    }

    // A made-up handle: anything but null stands for a help window that was shown.
    static void AnswerWindow() { recordedAnswer = reinterpret_cast<HWND>(0x4711); }
    static void AnswerFailure(DWORD code)
    {
        // Null tells the action that no window was shown, and the recorder leaves the code as the
        // thread's last error.
        recordedAnswer = nullptr;
        recordedErrorCode = code;
    }

    // The one call that an action made.
    static const HelpCall& OnlyCall()
    {
        // Throws because a function returning a reference cannot use the ASSERT macros; GoogleTest
        // reports the exception as a failure. The reference holds until the list is cleared or
        // grows.
        if (recordedCalls.size() != 1)
            throw std::runtime_error(std::to_string(recordedCalls.size()) + " help calls instead of one");
        return recordedCalls.front();
    }

    ScratchFolder scratch;
    const std::string helpFile = scratch / "manual.chm";
    TestHost host;
    // Must stay below `host`: members are initialised in order of declaration and this one needs
    // the host's module. It is also destroyed before the host.
    ImportPatch patch{host.Module(), "hhctrl.ocx", "HtmlHelpA", reinterpret_cast<void*>(&RecordHtmlHelp)};
};

struct CallCase {
    const char* action;
    Arguments arguments;
    const char* topicPath;  // follows the help file in the file argument
    UINT command;
    DWORD_PTR data;
};

// $1F and 0x1F are hexadecimal, 1 * 16 + 15 = 31, and -1 arrives as its 32-bit pattern. Leading
// blanks and a plus sign are accepted, but a trailing blank makes the text a path. So does
// 2147483648, one more than a signed 32-bit number can hold.
const CallCase CallCases[] = {
    {"bvOpenHelpToc", {}, "", HH_DISPLAY_TOC, 0},
    {"bvCloseHelpFile", {}, "", HH_CLOSE_ALL, 0},
    // whole numbers are context numbers
    {"bvOpenHelpTheme", {"12"}, "", HH_HELP_CONTEXT, 12},
    {"bvOpenHelpTheme", {"  +12"}, "", HH_HELP_CONTEXT, 12},
    {"bvOpenHelpTheme", {"$1F"}, "", HH_HELP_CONTEXT, 31},
    {"bvOpenHelpTheme", {"0x1F"}, "", HH_HELP_CONTEXT, 31},
    {"bvOpenHelpTheme", {"-1"}, "", HH_HELP_CONTEXT, 0xFFFFFFFF},
    {"bvOpenHelpTheme", {"xFFFFFFFF"}, "", HH_HELP_CONTEXT, 0xFFFFFFFF},
    // anything else is a path inside the help file
    {"bvOpenHelpTheme", {"intro.htm"}, "::\\intro.htm", HH_DISPLAY_TOPIC, 0},
    {"bvOpenHelpTheme", {"12 "}, "::\\12 ", HH_DISPLAY_TOPIC, 0},
    {"bvOpenHelpTheme", {""}, "::\\", HH_DISPLAY_TOPIC, 0},
    {"bvOpenHelpTheme", {"   "}, "::\\   ", HH_DISPLAY_TOPIC, 0},
    {"bvOpenHelpTheme", {"2147483648"}, "::\\2147483648", HH_DISPLAY_TOPIC, 0},
    {"bvOpenHelpTheme", {"0x"}, "::\\0x", HH_DISPLAY_TOPIC, 0},
};

TEST_F(RecordedHelp, CallForms)
{
    // The null caller expected below holds only while this thread has no active window.
    ASSERT_EQ(GetActiveWindow(), nullptr);
    for (const CallCase& c : CallCases) {
        const std::string topic = c.arguments.empty() ? "" : c.arguments[0];
        SCOPED_TRACE(std::string(c.action) + " \"" + topic + "\"");
        // OnlyCall wants exactly one call, so the list starts empty for each case. The host is
        // cleared too, so that an earlier case's result cannot pass for this one's.
        recordedCalls.clear();
        host.ClearAllVariables();
        host.ClearRecords();
        ExpectSucceeded(host, RunHelp(host, c.action, helpFile, c.arguments));
        const HelpCall& call = OnlyCall();
        EXPECT_EQ(call.caller, nullptr);
        // A topic is joined to the file name, as in manual.chm::\intro.htm; for a context number
        // the name stays bare and the number travels in `data`.
        EXPECT_EQ(call.file, helpFile + c.topicPath);
        EXPECT_EQ(call.command, c.command);
        EXPECT_EQ(call.data, c.data);
    }
}

TEST_F(RecordedHelp, IndexPassesTheKeywordEvenWhenEmpty)
{
    for (const char* keyword : {"second", ""}) {
        SCOPED_TRACE(std::string("keyword \"") + keyword + "\"");
        recordedCalls.clear();
        ExpectSucceeded(host, RunHelp(host, "bvOpenHelpIndex", helpFile, {keyword}));
        const HelpCall& call = OnlyCall();
        EXPECT_EQ(call.file, helpFile);
        EXPECT_EQ(call.command, static_cast<UINT>(HH_DISPLAY_INDEX));
        // Tells a missing pointer from a pointer to an empty text; the empty keyword must arrive
        // as the latter.
        ASSERT_TRUE(call.keyword.has_value()) << "no keyword text";
        EXPECT_EQ(*call.keyword, keyword);
    }
}

TEST_F(RecordedHelp, SearchPassesAnEmptyQueryThatIsNotRun)
{
    ExpectSucceeded(host, RunHelp(host, "bvOpenHelpSearch", helpFile));
    const HelpCall& call = OnlyCall();
    EXPECT_EQ(call.file, helpFile);
    EXPECT_EQ(call.command, static_cast<UINT>(HH_DISPLAY_SEARCH));
    ASSERT_TRUE(call.searchQuery.has_value()) << "no search record";
    const HH_FTS_QUERY& query = *call.searchQuery;
    // The size of HH_FTS_QUERY with 32-bit pointers: eight fields of four bytes.
    EXPECT_EQ(query.cbStruct, 32);
    EXPECT_FALSE(query.fUniCodeStrings);
    EXPECT_EQ(query.pszSearchQuery, nullptr);
    EXPECT_EQ(query.iProximity, -1);
    EXPECT_FALSE(query.fStemmedSearch);
    EXPECT_FALSE(query.fTitleOnly);
    EXPECT_FALSE(query.fExecute);
    EXPECT_EQ(query.pszWindow, nullptr);
}

TEST_F(RecordedHelp, CallerIsTheActiveWindow)
{
    HWND window = CreateWindowExA(0, "STATIC", "publication", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // The active window belongs to a thread, so the window is created and activated on the thread
    // that runs the actions.
    SetActiveWindow(window);
    ASSERT_EQ(GetActiveWindow(), window);
    for (const char* action : {"bvOpenHelpToc", "bvOpenHelpSearch", "bvCloseHelpFile"})
        RunHelp(host, action, helpFile);
    RunHelp(host, "bvOpenHelpIndex", helpFile, {"k"});
    RunHelp(host, "bvOpenHelpTheme", helpFile, {"1"});
    RunHelp(host, "bvOpenHelpTheme", helpFile, {"a.htm"});
    // Destroyed before the assertion on the call count, which would leave the test early and the
    // window open.
    DestroyWindow(window);
    // Three calls from the loop and three single ones.
    ASSERT_EQ(recordedCalls.size(), 6u);
    for (const HelpCall& call : recordedCalls)
        EXPECT_EQ(call.caller, window) << "command " << call.command;
}

struct OpeningCase {
    const char* action;
    Arguments arguments;
};

// The actions that must show a window. bvCloseHelpFile is left out because it does not depend on
// the help call's answer; the missing-file test adds it for itself.
const OpeningCase OpeningCases[] = {
    {"bvOpenHelpToc", {}},
    {"bvOpenHelpIndex", {"second"}},
    {"bvOpenHelpSearch", {}},
    {"bvOpenHelpTheme", {"12"}},
    {"bvOpenHelpTheme", {"intro.htm"}},
};

TEST_F(RecordedHelp, HelpCallWithoutWindowReportsTheLastError)
{
    // The message of code 0 too: whatever the call left behind.
    for (DWORD code : {static_cast<DWORD>(ERROR_FILE_CORRUPT), static_cast<DWORD>(ERROR_SUCCESS)}) {
        // With ERROR_SUCCESS the action must still fail: the null window decides, and the code
        // only selects the message.
        AnswerFailure(code);
        for (const OpeningCase& c : OpeningCases) {
            SCOPED_TRACE(std::string(c.action) + ", code " + std::to_string(code));
            host.ClearAllVariables();
            host.ClearRecords();
            ExpectFailed(host, RunHelp(host, c.action, helpFile, c.arguments), SystemMessage(code));
        }
    }
}

TEST_F(RecordedHelp, CloseHelpFileIgnoresTheHelpCallsAnswer)
{
    // The same answer makes every opening action fail, but closing still has to report success.
    AnswerFailure(ERROR_FILE_CORRUPT);
    ExpectSucceeded(host, RunHelp(host, "bvCloseHelpFile", helpFile));
    EXPECT_EQ(OnlyCall().command, static_cast<UINT>(HH_CLOSE_ALL));
}

TEST_F(RecordedHelp, MissingHelpFileIsReportedWithoutAHelpCall)
{
    // A folder with a help file's name: the path exists but is no file, so a check for mere
    // existence would not be enough.
    CreateDirectoryA((scratch / "help.chm").c_str(), nullptr);
    const std::string notFiles[] = {scratch / "missing.chm", scratch / "help.chm", scratch.Path() + "\\",
                                    ""};
    std::vector<OpeningCase> actions(std::begin(OpeningCases), std::end(OpeningCases));
    actions.push_back({"bvCloseHelpFile", {}});
    for (const std::string& path : notFiles) {
        for (const OpeningCase& c : actions) {
            SCOPED_TRACE(std::string(c.action) + " on \"" + path + "\"");
            host.ClearAllVariables();
            host.ClearRecords();
            ExpectFailed(host, RunHelp(host, c.action, path, c.arguments),
                         "The file \"" + path + "\" not exists");
        }
    }
    // The list is not cleared inside the loops, so this covers every pairing of the four paths
    // with the six actions.
    EXPECT_TRUE(recordedCalls.empty());
}

// ---------------------------------------------------------------------------
// Real help windows, on the help file compiled beside the test programs.

std::string FixtureHelpFile()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string program(path, length);
    // Keeps the program's path up to and including its last separator. Without a separator, npos +
    // 1 wraps to 0 and the bare file name is left.
    return program.substr(0, program.find_last_of("\\/") + 1) + "help-fixture.chm";
}

BOOL CALLBACK AddHelpWindow(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Starts empty so that a window without a title does not match. A title too long for the
    // buffer is cut, but stays longer than the one looked for.
    char title[64] = "";
    GetWindowTextA(window, title, sizeof title);
    // The process check keeps out a help window with the same title that belongs to another
    // program.
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::string(title) == "Fixture Help")
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    // TRUE continues the enumeration, so several open help windows are all collected.
    return TRUE;
}

// The visible help windows of this process that show the fixture.
std::vector<HWND> HelpWindows()
{
    std::vector<HWND> found;
    EnumWindows(AddHelpWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

class RealHelp : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so a missing fixture is reported
    // by its path.
    void SetUp() override { ASSERT_TRUE(FileIsThere(helpFile)) << helpFile; }

    // Whatever a test left open is closed through HTML Help itself.
    void TearDown() override
    {
        using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
        // GetModuleHandleA does not load the control. If it is not loaded, there is nothing to
        // close.
        if (HMODULE control = GetModuleHandleA("hhctrl.ocx"))
            if (auto htmlHelp = reinterpret_cast<HtmlHelpFn>(
                    reinterpret_cast<void*>(GetProcAddress(control, "HtmlHelpA"))))
                htmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
        // A window left open here would be counted by the next test.
        EXPECT_TRUE(HelpWindows().empty());
    }

    // The records of the opening action are cleared first, so the success checked here is that of
    // the close action.
    void Close(const std::string& file)
    {
        host.ClearAllVariables();
        host.ClearRecords();
        ExpectSucceeded(host, RunHelp(host, "bvCloseHelpFile", file));
    }

    ScratchFolder scratch;
    const std::string helpFile = FixtureHelpFile();
    TestHost host;
};

TEST_F(RealHelp, EachOpeningActionShowsAWindowThatCloseHelpFileCloses)
{
    const OpeningCase cases[] = {
        {"bvOpenHelpToc", {}},          {"bvOpenHelpIndex", {"second"}},
        {"bvOpenHelpIndex", {""}},      {"bvOpenHelpSearch", {}},
        {"bvOpenHelpTheme", {"12"}},    {"bvOpenHelpTheme", {"0x1F"}},
        {"bvOpenHelpTheme", {"intro.htm"}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.arguments.empty() ? "" : " \"" + c.arguments[0] + "\""));
        host.ClearAllVariables();
        host.ClearRecords();
        ExpectSucceeded(host, RunHelp(host, c.action, helpFile, c.arguments));
        EXPECT_FALSE(HelpWindows().empty()) << "no help window shown";
        Close(helpFile);
        EXPECT_TRUE(HelpWindows().empty()) << "a help window is still open";
    }
}

TEST_F(RealHelp, CloseHelpFileClosesWindowsOfAnyFile)
{
    // An ordinary text file will do: closing requires that the named file exists, but not that it
    // is the one shown.
    const std::string otherFile = scratch / "notes.txt";
    ASSERT_TRUE(WriteWholeFile(otherFile, "no help here"));
    ExpectSucceeded(host, RunHelp(host, "bvOpenHelpToc", helpFile));
    ASSERT_FALSE(HelpWindows().empty());
    Close(otherFile);
    EXPECT_TRUE(HelpWindows().empty());
    Close(otherFile);  // nothing open: still done
}

TEST_F(RealHelp, WhatHtmlHelpCannotShowIsReported)
{
    const std::string notHelp = scratch / "fake.chm";
    // The file exists, so the actions' own check passes and the failure has to come from HTML
    // Help.
    ASSERT_TRUE(WriteWholeFile(notHelp, "plain text, not a compiled help file"));
    struct {
        const char* action;
        std::string file;
        Arguments arguments;
    } const cases[] = {
        {"bvOpenHelpToc", notHelp, {}},
        {"bvOpenHelpTheme", helpFile, {"99"}},  // no topic has this context number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " on " + c.file);
        host.ClearAllVariables();
        host.ClearRecords();
        EXPECT_EQ(RunHelp(host, c.action, c.file, c.arguments), 0u);
        EXPECT_EQ(host.Var("Result"), "False");
        // The text depends on the error HTML Help leaves behind, so only its presence is checked.
        EXPECT_FALSE(host.Var("LastError").empty());
    }
}

}  // namespace

// The system actions.  No session or power call ever reaches the system: the
// module's imports of them lead to recorders that answer as a test asks, so
// the tests see exactly what the module would have asked of Windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <utility>
#include <vector>

#include "action_outcome.h"
#include "dialog_watcher.h"
#include "import_patch.h"
#include "system_message.h"
#include "test_host.h"

namespace {

using Calls = std::vector<std::string>;

// How a faked call answers: its result and the last error code it leaves.
struct Answer {
    // A default Answer is plain success with no error left behind, so a test sets only the calls
    // it wants to go differently.
    BOOL value = TRUE;
    DWORD error = ERROR_SUCCESS;
};

// The error is set on success too, not only on failure. That lets a call return TRUE and still
// leave a code such as ERROR_NOT_ALL_ASSIGNED for the module to notice.
BOOL Give(const Answer& answer)
{
    SetLastError(answer.error);
    return answer.value;
}

// Values copied out of one AdjustTokenPrivileges call, because the structure it points to belongs
// to the module and may be gone when the test looks. Only the first privilege is kept, so count
// has to be checked as well.
struct Adjustment {
    BOOL disableAll;
    DWORD count;
    LUID luid;
    DWORD attributes;
    DWORD bufferLength;
    bool hasPreviousState;
};

struct Suspension {
    BOOLEAN hibernate, forceCritical, disableWakeEvent;
};

struct AboutRequest {
    HWND owner;
    std::string application, otherText;
    HICON icon;
};

struct IconRequest {
    HINSTANCE instance;
    std::string path;
    WORD index;
};

// What the recorders answer; reset for every test.
struct Answers {
    Answer openToken, lookup, adjust, exitWindows, suspend, shellAbout;
    // Written over the platform id that the real GetVersionExA reports; the rest of the version
    // stays real.
    DWORD platform = VER_PLATFORM_WIN32_NT;
    Answer suspendAllowed, shutdownAllowed, hibernateAllowed;
    // SetThreadExecutionState returns the previous state, and zero means that it failed, so a
    // nonzero value here stands for success.
    EXECUTION_STATE previousState = ES_CONTINUOUS;
    // Not a real icon. It may only be used where DestroyIcon is replaced as well, as in
    // ShellAboutBox.
    HICON icon = reinterpret_cast<HICON>(0x5150);
    // Deliberately another code than the one the About box fails with, so that an error read too
    // late, after the icon is destroyed, shows up as the wrong message.
    DWORD errorAfterDestroyIcon = ERROR_INVALID_WINDOW_HANDLE;
} answers;

// What the module asked; reset for every test.
struct Record {
    // The replacements for GetVersionExA and FormatMessageA add nothing here, so exact comparisons
    // of this list do not depend on how often those are called.
    Calls calls;  // in order
    std::vector<DWORD> tokenAccess;
    // The handle that was really opened, to be compared with the handles in closed.
    HANDLE token = nullptr;
    std::vector<HANDLE> closed;
    std::vector<std::string> lookedUp;
    std::vector<Adjustment> adjustments;
    std::vector<std::pair<UINT, DWORD>> exits;
    std::vector<Suspension> suspensions;
    std::vector<EXECUTION_STATE> executionStates;
    std::vector<DWORD> formattedCodes;
    std::vector<AboutRequest> aboutBoxes;
    std::vector<IconRequest> iconRequests;
    std::vector<HICON> destroyedIcons;
} record;

// A refusal is answered without touching the token. Otherwise the real process token is opened, so
// that the module holds a genuine handle that RecordCloseHandle can really close.
BOOL WINAPI RecordOpenProcessToken(HANDLE process, DWORD access, PHANDLE token)
{
    record.calls.push_back("OpenProcessToken");
    record.tokenAccess.push_back(access);
    if (!answers.openToken.value)
        return Give(answers.openToken);
    BOOL opened = OpenProcessToken(process, access, token);
    record.token = *token;
    return opened;
}

BOOL WINAPI RecordLookupPrivilegeValueA(LPCSTR system, LPCSTR name, PLUID luid)
{
    record.calls.push_back("LookupPrivilegeValueA");
    // A system name other than null is recorded in place of the privilege's name, so a lookup on
    // another machine fails the name comparison in the tests.
    record.lookedUp.push_back(system ? "system given" : name);
    return answers.lookup.value ? LookupPrivilegeValueA(system, name, luid) : Give(answers.lookup);
}

// The token is never really changed; the module gets only the chosen answer. The buffer for the
// previous state and its returned length are left unwritten.
BOOL WINAPI RecordAdjustTokenPrivileges(HANDLE, BOOL disableAll, PTOKEN_PRIVILEGES state, DWORD length,
                                        PTOKEN_PRIVILEGES previous, PDWORD)
{
    record.calls.push_back("AdjustTokenPrivileges");
    record.adjustments.push_back({disableAll, state->PrivilegeCount, state->Privileges[0].Luid,
                                  state->Privileges[0].Attributes, length, previous != nullptr});
    return Give(answers.adjust);
}

// Passes the handle on to the real CloseHandle, since the token from RecordOpenProcessToken is
// real and would otherwise leak in every case.
BOOL WINAPI RecordCloseHandle(HANDLE handle)
{
    record.calls.push_back("CloseHandle");
    record.closed.push_back(handle);
    return CloseHandle(handle);
}

// The real call comes first because it fills the whole structure and would overwrite the platform
// id if that were set before it.
BOOL WINAPI FakeGetVersionExA(LPOSVERSIONINFOA version)
{
    BOOL known = GetVersionExA(version);
    version->dwPlatformId = answers.platform;
    return known;
}

BOOL WINAPI RecordExitWindowsEx(UINT flags, DWORD reason)
{
    record.calls.push_back("ExitWindowsEx");
    record.exits.push_back({flags, reason});
    return Give(answers.exitWindows);
}

BOOLEAN WINAPI RecordSetSuspendState(BOOLEAN hibernate, BOOLEAN forceCritical, BOOLEAN disableWakeEvent)
{
    record.calls.push_back("SetSuspendState");
    record.suspensions.push_back({hibernate, forceCritical, disableWakeEvent});
    // Give returns a BOOL while this function returns the one-byte BOOLEAN; TRUE and FALSE survive
    // the narrowing.
    return static_cast<BOOLEAN>(Give(answers.suspend));
}

BOOLEAN WINAPI RecordIsPwrSuspendAllowed()
{
    record.calls.push_back("IsPwrSuspendAllowed");
    return static_cast<BOOLEAN>(Give(answers.suspendAllowed));
}

BOOLEAN WINAPI RecordIsPwrShutdownAllowed()
{
    record.calls.push_back("IsPwrShutdownAllowed");
    return static_cast<BOOLEAN>(Give(answers.shutdownAllowed));
}

BOOLEAN WINAPI RecordIsPwrHibernateAllowed()
{
    record.calls.push_back("IsPwrHibernateAllowed");
    return static_cast<BOOLEAN>(Give(answers.hibernateAllowed));
}

// Answers with the previous state alone and, unlike the recorders that use Give, sets no last
// error.
EXECUTION_STATE WINAPI RecordSetThreadExecutionState(EXECUTION_STATE state)
{
    record.calls.push_back("SetThreadExecutionState");
    record.executionStates.push_back(state);
    return answers.previousState;
}

// Notes the code and then lets the system do the formatting, so the module still gets genuine text
// or a genuine failure.
DWORD WINAPI RecordFormatMessageA(DWORD flags, LPCVOID source, DWORD code, DWORD language, LPSTR buffer,
                                  DWORD size, va_list* arguments)
{
    record.formattedCodes.push_back(code);
    return FormatMessageA(flags, source, code, language, buffer, size, arguments);
}

INT WINAPI RecordShellAboutA(HWND owner, LPCSTR application, LPCSTR otherText, HICON icon)
{
    record.calls.push_back("ShellAboutA");
    record.aboutBoxes.push_back({owner, application, otherText, icon});
    return Give(answers.shellAbout);
}

// Path and index are noted as they arrive and left unchanged. A null answers.icon plays a program
// for which no icon was found.
HICON WINAPI FakeExtractAssociatedIconA(HINSTANCE instance, LPSTR path, WORD* index)
{
    record.calls.push_back("ExtractAssociatedIconA");
    record.iconRequests.push_back({instance, path, *index});
    return answers.icon;
}

// Succeeds but still changes the last error, which a module that reads the error of ShellAboutA
// only afterwards would pick up.
BOOL WINAPI RecordDestroyIcon(HICON icon)
{
    record.calls.push_back("DestroyIcon");
    record.destroyedIcons.push_back(icon);
    SetLastError(answers.errorAfterDestroyIcon);
    return TRUE;
}

// A null module means the executable of the running process, here the test program itself, which
// is the host program as far as the module can tell.
std::string ProgramPath()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// The full privilege step. CloseHandle belongs to it even when the adjustment is refused; only a
// token that was never opened needs no closing.
const std::vector<std::string> PrivilegeSteps = {"OpenProcessToken", "LookupPrivilegeValueA",
                                                 "AdjustTokenPrivileges", "CloseHandle"};

// Takes its first list by value and appends to that copy, so the shared PrivilegeSteps stays as it
// is and can be used in several cases.
Calls Then(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class SystemActions : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so answers and record, which are globals,
    // start fresh here. A test changes answers in its own body, after this has run.
    SystemActions()
    {
        answers = Answers();
        record = Record();
        // Session and power calls: always recorders, never the system.
        patches.Add("USER32.dll", "ExitWindowsEx", &RecordExitWindowsEx);
        patches.Add("POWRPROF.dll", "SetSuspendState", &RecordSetSuspendState);
        patches.Add("POWRPROF.dll", "IsPwrSuspendAllowed", &RecordIsPwrSuspendAllowed);
        patches.Add("POWRPROF.dll", "IsPwrShutdownAllowed", &RecordIsPwrShutdownAllowed);
        patches.Add("POWRPROF.dll", "IsPwrHibernateAllowed", &RecordIsPwrHibernateAllowed);
        patches.Add("KERNEL32.dll", "SetThreadExecutionState", &RecordSetThreadExecutionState);
        // The privilege step, so that its outcome does not depend on who runs the tests.
        patches.Add("ADVAPI32.dll", "OpenProcessToken", &RecordOpenProcessToken);
        patches.Add("ADVAPI32.dll", "LookupPrivilegeValueA", &RecordLookupPrivilegeValueA);
        patches.Add("ADVAPI32.dll", "AdjustTokenPrivileges", &RecordAdjustTokenPrivileges);
        patches.Add("KERNEL32.dll", "CloseHandle", &RecordCloseHandle);
        patches.Add("KERNEL32.dll", "GetVersionExA", &FakeGetVersionExA);
    }

    // Clears what was recorded and the host's variables between the cases of one test, but keeps
    // answers. A test can therefore choose its answers first and call this just before Run.
    void Forget()
    {
        record = Record();
        host.ClearRecords();
        host.ClearAllVariables();
    }

    // Must be declared before patches, which is built from host.Module(). Members are destroyed in
    // reverse order, so the patches go while the host still exists.
    TestHost host;
    ImportPatches patches{host.Module()};
};

// The actions that call ExitWindowsEx or SetSuspendState, with their
// parameters and the calls they make on success.
struct PowerCase {
    const char* action;
    // The last parameter names the variable for the result. The exit actions take an option word
    // before it, while bvSuspend and bvHibernate take none.
    std::vector<std::string> params;
    Calls calls;
};

// Each list holds the complete sequence for a successful run. For bvPowerOff that is six calls:
// the capability query, the four of PrivilegeSteps, then ExitWindowsEx. The list for bvLogOff has
// a single call, which PrivilegeNotHeldStopsBeforeTheSystemIsAsked uses to tell that no privilege
// is involved.
const std::vector<PowerCase>& PowerCases()
{
    static const std::vector<PowerCase> cases = {
        {"bvLogOff", {"", "Result"}, {"ExitWindowsEx"}},
        {"bvPowerOff", {"", "Result"}, Then(Then({"IsPwrShutdownAllowed"}, PrivilegeSteps), {"ExitWindowsEx"})},
        {"bvReboot", {"", "Result"}, Then(PrivilegeSteps, {"ExitWindowsEx"})},
        {"bvRestart", {"", "Result"}, Then(PrivilegeSteps, {"ExitWindowsEx"})},
        {"bvShutdown", {"", "Result"}, Then(PrivilegeSteps, {"ExitWindowsEx"})},
        {"bvSuspend", {"Result"}, Then(PrivilegeSteps, {"SetSuspendState"})},
        {"bvHibernate", {"Result"}, Then(PrivilegeSteps, {"SetSuspendState"})},
    };
    return cases;
}

}  // namespace

TEST_F(SystemActions, OptionWordsSelectTheExitFlags)
{
    struct Case {
        const char* action;
        const char* option;
        UINT flags;
    };
    // Each expected value is the action's own flag combined with that of the option: bvPowerOff
    // gives 0x08, with EWX_FORCE 0x08 | 0x04 = 0x0C, and with EWX_FORCEIFHUNG 0x08 | 0x10 = 0x18.
    // An unknown word adds nothing and is not an error.
    const Case cases[] = {
        {"bvLogOff", "", 0x00}, {"bvLogOff", "EWX_FORCE", 0x04}, {"bvLogOff", "EWX_FORCEIFHUNG", 0x10},
        // Only the exact words count.
        {"bvLogOff", "ewx_force", 0x00}, {"bvLogOff", "EWX_FORCE ", 0x00}, {"bvLogOff", " EWX_FORCEIFHUNG", 0x00},
        {"bvLogOff", "EWX_FORCE|EWX_FORCEIFHUNG", 0x00}, {"bvLogOff", "EWX_LOGOFF", 0x00},
        {"bvPowerOff", "", 0x08}, {"bvPowerOff", "EWX_FORCE", 0x0C}, {"bvPowerOff", "EWX_FORCEIFHUNG", 0x18},
        {"bvReboot", "", 0x02}, {"bvReboot", "EWX_FORCE", 0x06}, {"bvReboot", "EWX_FORCEIFHUNG", 0x12},
        // EWX_RESTARTAPPS, never the power-off bit.
        {"bvRestart", "", 0x40}, {"bvRestart", "EWX_FORCE", 0x44}, {"bvRestart", "EWX_FORCEIFHUNG", 0x50},
        {"bvShutdown", "", 0x01}, {"bvShutdown", "EWX_FORCE", 0x05}, {"bvShutdown", "EWX_FORCEIFHUNG", 0x11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " \"" + c.option + "\"");
        Forget();
        ExpectSucceeded(host, host.Run(c.action, {c.option, "Result"}));
        // Has to stop the test on a mismatch, because the next lines index the first entry.
        ASSERT_EQ(record.exits.size(), 1u);
        EXPECT_EQ(record.exits[0].first, c.flags);
        EXPECT_EQ(record.exits[0].second, 0u) << "the reason code";
    }
}

TEST_F(SystemActions, ShutdownPrivilegeIsEnabledBeforeTheSystemIsAsked)
{
    // Looked up on the running system instead of being written down as a constant, then compared
    // in both halves with what the module passed.
    LUID shutdown;
    ASSERT_TRUE(LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &shutdown));
    for (const PowerCase& c : PowerCases()) {
        SCOPED_TRACE(c.action);
        Forget();
        ExpectSucceeded(host, host.Run(c.action, c.params));
        EXPECT_EQ(record.calls, c.calls);
        // These loops pass without checking anything when their lists are empty, as for bvLogOff.
        // For the other actions the comparison of calls above has already shown that each step
        // took place.
        for (DWORD access : record.tokenAccess)
            EXPECT_EQ(access, 0x28u);
        for (const std::string& name : record.lookedUp)
            EXPECT_EQ(name, "SeShutdownPrivilege");
        for (const Adjustment& adjustment : record.adjustments) {
            EXPECT_FALSE(adjustment.disableAll);
            EXPECT_EQ(adjustment.count, 1u);
            EXPECT_EQ(adjustment.luid.LowPart, shutdown.LowPart);
            EXPECT_EQ(adjustment.luid.HighPart, shutdown.HighPart);
            EXPECT_EQ(adjustment.attributes, static_cast<DWORD>(SE_PRIVILEGE_ENABLED));
            // A TOKEN_PRIVILEGES with one entry: 4 bytes for the count, 8 for the LUID and 4 for
            // the attributes.
            EXPECT_EQ(adjustment.bufferLength, 16u);
            EXPECT_TRUE(adjustment.hasPreviousState);
        }
        // Compares the whole list, so the token must be closed exactly once and no other handle
        // along with it. bvLogOff opens no token and is left out.
        if (!record.tokenAccess.empty()) {
            EXPECT_EQ(record.closed, std::vector<HANDLE>{record.token}) << "the token is closed";
        }
    }
}

TEST_F(SystemActions, SuspendSleepsAndHibernateHibernates)
{
    for (const char* action : {"bvSuspend", "bvHibernate"}) {
        SCOPED_TRACE(action);
        Forget();
        ExpectSucceeded(host, host.Run(action, {"Result"}));
        ASSERT_EQ(record.suspensions.size(), 1u);
        // The action is turned into a std::string because comparing two char pointers would
        // compare addresses, not text.
        EXPECT_EQ(record.suspensions[0].hibernate, std::string(action) == "bvHibernate");
        EXPECT_FALSE(record.suspensions[0].forceCritical);
        EXPECT_FALSE(record.suspensions[0].disableWakeEvent);
    }
}

// A token without the privilege: the adjustment "succeeds" but leaves
// ERROR_NOT_ALL_ASSIGNED, and the system is left alone.
TEST_F(SystemActions, PrivilegeNotHeldStopsBeforeTheSystemIsAsked)
{
    answers.adjust = {TRUE, ERROR_NOT_ALL_ASSIGNED};
    for (const PowerCase& c : PowerCases()) {
        if (c.calls.size() == 1)
            continue;  // bvLogOff needs no privilege
        SCOPED_TRACE(c.action);
        Forget();
        ExpectFailed(host, host.Run(c.action, c.params), SystemMessage(ERROR_NOT_ALL_ASSIGNED));
        // Looks at the two final calls instead of the whole sequence, since bvPowerOff has rightly
        // asked IsPwrShutdownAllowed by then and the privilege calls were made too.
        EXPECT_TRUE(record.exits.empty());
        EXPECT_TRUE(record.suspensions.empty());
    }
}

TEST_F(SystemActions, FailedPrivilegeStepsReportTheirError)
{
    struct Case {
        const char* step;
        // Points into the global answers. Assigning a fresh Answers() in the loop replaces the
        // contents but not the object, so the pointer stays valid.
        Answer* answer;
        DWORD error;
        Calls calls;
    };
    // The expected calls end at the step that fails, apart from CloseHandle, which follows
    // whenever a token was opened. ExitWindowsEx is in none of the lists.
    const Case cases[] = {
        {"token not opened", &answers.openToken, ERROR_ACCESS_DENIED, {"OpenProcessToken"}},
        {"privilege unknown", &answers.lookup, ERROR_NO_SUCH_PRIVILEGE,
         {"OpenProcessToken", "LookupPrivilegeValueA", "CloseHandle"}},
        {"adjustment refused", &answers.adjust, ERROR_INVALID_HANDLE, PrivilegeSteps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Undoes the failure of the case before. Without this the second case would still stop at
        // OpenProcessToken and never reach the lookup.
        answers = Answers();
        *c.answer = {FALSE, c.error};
        Forget();
        ExpectFailed(host, host.Run("bvReboot", {"EWX_FORCE", "Result"}), SystemMessage(c.error));
        EXPECT_EQ(record.calls, c.calls);
    }
}

// Before NT there are no privileges: the token is not even opened.
TEST_F(SystemActions, OtherPlatformsSkipThePrivilegeStep)
{
    answers.platform = VER_PLATFORM_WIN32_WINDOWS;
    ExpectSucceeded(host, host.Run("bvShutdown", {"", "Result"}));
    EXPECT_EQ(record.calls, Calls{"ExitWindowsEx"});
    Forget();
    ExpectSucceeded(host, host.Run("bvHibernate", {"Result"}));
    EXPECT_EQ(record.calls, Calls{"SetSuspendState"});
}

TEST_F(SystemActions, RefusalOfTheSystemReportsItsError)
{
    // Both final calls are refused at once, so one loop covers the exit actions and the suspend
    // actions alike.
    answers.exitWindows = {FALSE, ERROR_PRIVILEGE_NOT_HELD};
    answers.suspend = {FALSE, ERROR_PRIVILEGE_NOT_HELD};
    for (const PowerCase& c : PowerCases()) {
        SCOPED_TRACE(c.action);
        Forget();
        ExpectFailed(host, host.Run(c.action, c.params), SystemMessage(ERROR_PRIVILEGE_NOT_HELD));
        // The sequence is the same as on success: the refusal comes from the last call, after the
        // token has been closed, and its error is the one reported.
        EXPECT_EQ(record.calls, c.calls);
    }
}

TEST_F(SystemActions, PowerOffNeedsAMachineThatCanPowerOff)
{
    // The query comes before the privilege step, so a machine that cannot power off never has its
    // token opened. EWX_FORCE does not get round the query.
    answers.shutdownAllowed = {FALSE, ERROR_NOT_SUPPORTED};
    ExpectFailed(host, host.Run("bvPowerOff", {"EWX_FORCE", "Result"}), SystemMessage(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(record.calls, Calls{"IsPwrShutdownAllowed"});
}

TEST_F(SystemActions, BlankResultVariableStillDoesTheWork)
{
    // A blank name leaves nowhere to put the result. The action still returns 1, and no variable
    // is set, LastError included.
    EXPECT_EQ(host.Run("bvLogOff", {"EWX_FORCE", " "}), 1u);
    EXPECT_EQ(record.exits.size(), 1u);
    EXPECT_TRUE(host.SetCalls().empty());
}

TEST_F(SystemActions, CapabilityQueriesAnswerWithoutFailing)
{
    struct Case {
        const char* action;
        const char* query;
        Answer* answer;
    };
    const Case cases[] = {
        {"bvCanSuspend", "IsPwrSuspendAllowed", &answers.suspendAllowed},
        {"bvCanPowerOff", "IsPwrShutdownAllowed", &answers.shutdownAllowed},
        {"bvCanHibernate", "IsPwrHibernateAllowed", &answers.hibernateAllowed},
    };
    for (const Case& c : cases) {
        // The error code is left behind for both answers. "Not allowed" is a valid reply, so the
        // action succeeds with "False" and the code must not be reported.
        for (BOOL allowed : {TRUE, FALSE}) {
            SCOPED_TRACE(std::string(c.action) + (allowed ? " allowed" : " not allowed"));
            *c.answer = {allowed, ERROR_NOT_SUPPORTED};
            Forget();
            ExpectSucceeded(host, host.Run(c.action, {"Result"}), allowed ? "True" : "False");
            EXPECT_EQ(record.calls, Calls{c.query});
        }
    }
}

TEST_F(SystemActions, SleepActionsSetTheThreadsExecutionState)
{
    struct Case {
        const char* action;
        EXECUTION_STATE state;
    };
    for (const Case& c : {Case{"bvDisableSleep", 0x80000003}, Case{"bvEnableSleep", 0x80000000}}) {
        // Zero is the failure value of SetThreadExecutionState; any earlier state, here
        // ES_CONTINUOUS, counts as success.
        for (EXECUTION_STATE previous : {ES_CONTINUOUS, static_cast<EXECUTION_STATE>(0)}) {
            SCOPED_TRACE(std::string(c.action) + (previous ? " answered" : " refused"));
            answers.previousState = previous;
            Forget();
            // A refusal shows in the return value and in "False" but writes no LastError, so the
            // return value and variables are checked one by one here.
            EXPECT_EQ(host.Run(c.action, {"Result"}), previous ? 1u : 0u);
            EXPECT_EQ(host.Var("Result"), previous ? "True" : "False");
            EXPECT_FALSE(host.HasVar("LastError"));
            EXPECT_EQ(record.executionStates, std::vector<EXECUTION_STATE>{c.state});
        }
    }
}

// The system's text of a code as FormatMessageA gives it, its end included.
std::string WholeSystemText(DWORD code)
{
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer parameter takes the address of this pointer,
    // hence the cast below. It stays null when the code has no text, and the result is then an
    // empty string.
    char* text = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    const std::string whole(text ? text : "", length);
    // The system allocated the text, so it is freed with LocalFree, and only after the copy has
    // been made. Null is harmless here.
    LocalFree(text);
    return whole;
}

// The answer is the system's text up to the full stops and blanks that end
// it: nothing inside is cut, nothing of the end is kept.
TEST_F(SystemActions, ErrorMessageGivesTheSystemsTextWithoutItsEnd)
{
    for (DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_NOT_ALL_ASSIGNED, ERROR_WRONG_DISK}) {
        const std::string whole = WholeSystemText(code);
        SCOPED_TRACE(std::to_string(code) + ": " + Shown(whole));
        // A text made up only of full stops and blanks would rightly be cut to nothing, and the
        // checks below would have no last character to look at.
        ASSERT_NE(whole.find_first_not_of(". \r\n"), std::string::npos);
        Forget();
        EXPECT_EQ(host.Run("bvErrorMessage", {std::to_string(code), "Result"}), 1u);
        const std::string text = host.Var("Result");
        ASSERT_FALSE(text.empty());
        // The answer must be a beginning of the full text, and the next check allows only full
        // stops, blanks and line ends in what was cut off. For "Access is denied.\r\n" that leaves
        // "Access is denied".
        EXPECT_EQ(whole.compare(0, text.size(), text), 0) << Shown(text);
        EXPECT_EQ(whole.find_first_not_of(". \r\n", text.size()), std::string::npos) << Shown(text);
        EXPECT_NE(text.back(), '.');
        // Without the cast a last letter above 127 could be negative where char is signed, and
        // would fail although it is a proper letter.
        EXPECT_GT(static_cast<unsigned char>(text.back()), 32);
        EXPECT_FALSE(host.HasVar("LastError"));
    }
}

TEST_F(SystemActions, ErrorMessageCodesReachTheSystemAsTheir32Bits)
{
    // Patched only in the tests that need the code itself; the other error message tests let the
    // module call the system directly.
    patches.Add("KERNEL32.dll", "FormatMessageA", &RecordFormatMessageA);
    // Leading blanks, a sign and the prefixes $ and 0x for hexadecimal are accepted. Negative
    // numbers keep their bit pattern, so both "-1" and "-$1" arrive as 0xFFFFFFFF.
    const std::pair<const char*, DWORD> cases[] = {
        {"  5", 5}, {"+2", 2}, {"-1", 0xFFFFFFFF}, {"$80070005", 0x80070005}, {"0x10", 16}, {"-$1", 0xFFFFFFFF},
    };
    for (const auto& [text, code] : cases) {
        SCOPED_TRACE(text);
        Forget();
        EXPECT_EQ(host.Run("bvErrorMessage", {text, "Result"}), 1u);
        EXPECT_EQ(record.formattedCodes, std::vector<DWORD>{code});
        EXPECT_FALSE(host.HasVar("LastError"));
    }
}

TEST_F(SystemActions, ErrorMessageWithoutASystemTextIsEmpty)
{
    char unused[256];
    const DWORD code = 0x2000FFFF;  // customer bit set: never a system code
    // Makes sure that this system really has no text for the code; otherwise the empty answer
    // expected below would prove nothing.
    ASSERT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                             unused, sizeof unused, nullptr),
              0u);
    // An old value in the variable shows that the empty text is really written and not merely left
    // out.
    host.SetVar("Result", "old");
    ExpectSucceeded(host, host.Run("bvErrorMessage", {"$2000FFFF", "Result"}), "");
}

TEST_F(SystemActions, ErrorMessageRefusesWhatIsNotAWholeNumber)
{
    patches.Add("KERNEL32.dll", "FormatMessageA", &RecordFormatMessageA);
    // Blanks may lead but not follow, and a tab is refused even in front. 2147483648 is one more
    // than the largest signed 32-bit number, and $123456789 has nine hexadecimal digits where 32
    // bits hold eight.
    for (const char* text : {"", "   ", "5 ", "5x", "\t5", "abc", "$", "-", "2147483648", "$123456789"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        Forget();
        ExpectFailed(host, host.Run("bvErrorMessage", {text, "Result"}),
                     "Invalid \"bvErrorMessage\" action arguments");
        EXPECT_TRUE(record.formattedCodes.empty());
    }
}

namespace {

// Adds the shell's calls to the patches of SystemActions. They are kept out of the base fixture
// because ShellAboutShowsTheShellsBox needs the real ones.
class ShellAboutBox : public SystemActions {
protected:
    ShellAboutBox()
    {
        patches.Add("SHELL32.dll", "ShellAboutA", &RecordShellAboutA);
        patches.Add("SHELL32.dll", "ExtractAssociatedIconA", &FakeExtractAssociatedIconA);
        patches.Add("USER32.dll", "DestroyIcon", &RecordDestroyIcon);
    }
};

}  // namespace

TEST_F(ShellAboutBox, ShowsTheHostProgramsIconAndJoinsTitleAndFirstLine)
{
    struct Case {
        const char* title;
        const char* firstLine;
        const char* application;
    };
    // Title and first line travel as one string with # between them. The separator is there even
    // when either part is empty, and a # inside a part is passed on as it is.
    const Case cases[] = {
        {"My book", "Version 2", "My book#Version 2"},
        {"My book", "", "My book#"},
        {"", "Version 2", "#Version 2"},
        {" a ", " b#c ", " a # b#c "},  // nothing trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        Forget();
        ExpectSucceeded(host, host.Run("bvShellAbout", {c.title, c.firstLine, "All rights kept", "Result"}));
        // The icon may be destroyed only after the box has returned, since the box shows it while
        // it is open.
        EXPECT_EQ(record.calls, (Calls{"ExtractAssociatedIconA", "ShellAboutA", "DestroyIcon"}));
        ASSERT_EQ(record.aboutBoxes.size(), 1u);
        EXPECT_EQ(record.aboutBoxes[0].application, c.application);
        EXPECT_EQ(record.aboutBoxes[0].otherText, "All rights kept");
        EXPECT_EQ(record.aboutBoxes[0].icon, answers.icon);
        EXPECT_EQ(record.aboutBoxes[0].owner, GetActiveWindow());
        ASSERT_EQ(record.iconRequests.size(), 1u);
        // The instance is that of the module under test, while the path below is that of the
        // running program.
        EXPECT_EQ(record.iconRequests[0].instance, reinterpret_cast<HINSTANCE>(host.Module()));
        EXPECT_EQ(record.iconRequests[0].path, ProgramPath());
        EXPECT_EQ(record.iconRequests[0].index, 0);
        EXPECT_EQ(record.destroyedIcons, std::vector<HICON>{answers.icon});
    }
}

TEST_F(ShellAboutBox, WithoutAnIconNothingIsDestroyed)
{
    // A missing icon is no failure: the box is still shown, with a null icon, and there is no
    // handle to destroy.
    answers.icon = nullptr;
    ExpectSucceeded(host, host.Run("bvShellAbout", {"Title", "Line", "", "Result"}));
    ASSERT_EQ(record.aboutBoxes.size(), 1u);
    EXPECT_EQ(record.aboutBoxes[0].icon, nullptr);
    EXPECT_TRUE(record.destroyedIcons.empty());
}

// Destroying the icon must not hide what the box left as the last error.
TEST_F(ShellAboutBox, FailureReportsTheShellsError)
{
    answers.shellAbout = {FALSE, ERROR_NOT_ENOUGH_MEMORY};
    ExpectFailed(host, host.Run("bvShellAbout", {"Title", "Line", "", "Result"}),
                 SystemMessage(ERROR_NOT_ENOUGH_MEMORY));
    // The icon is released on the failure path too.
    EXPECT_EQ(record.destroyedIcons.size(), 1u);
}

// The real box, under the test display, closed as a user would.
TEST_F(SystemActions, ShellAboutShowsTheShellsBox)
{
    uint32_t result;
    std::string title;
    bool found, forced;
    {
        // The watcher has to exist before Run, because the box is modal and Run returns only once
        // something has closed it. The callback reads the title while the box is still open.
        DialogWatcher watcher("", [&title](HWND box) {
            title = DialogWatcher::TextOf(box);
            DialogWatcher::PressOk(box);
        });
        result = host.Run("bvShellAbout", {"Sundry Book", "First line", "Other text", "Result"});
        // Both answers are taken while the watcher is alive; the checks follow outside its scope.
        found = watcher.Found();
        forced = watcher.ClosedByForce();
    }
    ASSERT_TRUE(found) << "no About box appeared";
    EXPECT_FALSE(forced);
    // Searches within the title instead of comparing all of it, since the shell may put words of
    // its own around the name.
    EXPECT_NE(title.find("Sundry Book"), std::string::npos) << title;
    ExpectSucceeded(host, result);
}

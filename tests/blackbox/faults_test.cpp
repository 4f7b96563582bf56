// Where a processor fault during an action goes.  One in the host's own code,
// while it serves a callback of the module, reaches the host's handler around
// vyExecAction; one in a system call of the module is caught by the module,
// which first puts back what the host can see.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../processor_fault.h"
#include "dialog_watcher.h"
#include "import_patch.h"
#include "probe_action.h"
#include "test_host.h"
#include "test_window.h"

namespace {

// The host's own code faults for a variable name or script line starting "Boom".
void FaultOnBoom(const std::string& nameOrLine)
{
    if (nameOrLine.compare(0, 4, "Boom") == 0)
        Fault();
}

BOOL WINAPI CancelledDialog(void*) { return FALSE; }

// After a fault, the module still catches its own and serves the next call.
void ExpectTheHostGoesOn(TestHost& host)
{
    const std::vector<DWORD> faults = host.HostFaults();
    EXPECT_EQ(host.ExecActionRecord(ProbeActionId, nullptr), 0u);  // reads through the null record
    EXPECT_EQ(host.HostFaults(), faults);
    EXPECT_EQ(host.ExecAction(ProbeActionId, ProbeParameters), 1u);
    EXPECT_EQ(host.Var("Probe"), "True");
}

}  // namespace

TEST(Faults, AFaultInTheHostsCallbackReachesTheHostsOwnHandler)
{
    TestHost host;
    ImportPatch noDialog(host.Module(), "comdlg32.dll", "ChooseColorA", reinterpret_cast<void*>(CancelledDialog));
    host.BeforeEachCallback(FaultOnBoom);
    struct Case {
        const char* callback;
        const char* action;
        std::vector<std::string> parameters;
        uint32_t result;
    } const cases[] = {
        {"HostSetVariable", "bvStartsStr", {"abc", "a", "Boom"}, TestHost::FaultedCall},
        {"HostGetVariable", "bvColorDialog", {"", "", "Boom", "Result"}, TestHost::FaultedCall},  // reads Boom0
        {"HostPlayAction", "bvExecAction", {"Boom \"line\""}, TestHost::FaultedCall},
        // The line runs a second action of the module, whose callback faults:
        // the host's handler around that call takes it, and the first goes on.
        {"HostSetVariable in a nested call", "bvExecAction", {"bvStartsStr \"abc\" \"a\" \"Boom\""}, 1},
    };
    for (const Case& c : cases) {
        host.ClearRecords();
        EXPECT_EQ(host.Run(c.action, c.parameters), c.result) << c.callback;
        EXPECT_EQ(host.HostFaults(), std::vector<DWORD>{EXCEPTION_ACCESS_VIOLATION}) << c.callback;
        ExpectTheHostGoesOn(host);
    }
}

namespace {

constexpr UINT FaultNow = WM_APP;

// A window of the host's whose procedure faults on a message that the host
// posts to it.
LRESULT CALLBACK FaultsOnFaultNow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == FaultNow)
        Fault();
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// The real dialog's loop runs the procedure of the host's window for a
// message that another thread of the host posted: the fault is the host's,
// and the dialog goes with the frames that the host's handler unwinds.
TEST(Faults, AFaultInAHostWindowRunByADialogLoopReachesTheHostsOwnHandler)
{
    TestHost host;
    HWND window = NewTestWindow("FaultsOnFaultNow", "host window", WS_POPUP, 0, 0, 100, 100, FaultsOnFaultNow);
    HWND dialog = nullptr;
    {
        DialogWatcher watcher("Color", [&](HWND shown) {
            dialog = shown;
            PostMessageA(window, FaultNow, 0, 0);
        });
        EXPECT_EQ(host.Run("bvColorDialog", {"", "", "", "Result"}), TestHost::FaultedCall);
    }
    EXPECT_EQ(host.HostFaults(), std::vector<DWORD>{EXCEPTION_ACCESS_VIOLATION});
    EXPECT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(host.HasVar("Result"));
    ExpectTheHostGoesOn(host);
    DestroyWindow(window);
}

namespace {

HWND hostWindow = nullptr;
HWND dialogWindow = nullptr;  // hidden: Wine takes seconds to hide or destroy a shown window
bool enabledAtTheFault = true;
HWND activeAtTheFault = nullptr;
std::vector<HWND> made;       // by the dialog, in that order
std::vector<HWND> destroyed;  // of those, in that order

LRESULT CALLBACK NotesItsDestruction(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        destroyed.push_back(window);
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MadeByTheDialog(HWND owner)
{
    HWND window = NewTestWindow("MadeByTheDialog", "", WS_POPUP, 0, 0, 50, 50, NotesItsDestruction, 0, owner);
    made.push_back(window);
    return window;
}

// A dialog that takes the activation, as a real one does, makes a window
// that it owns and one of its own, and then faults inside the system.
BOOL WINAPI FaultingDialog(void*)
{
    enabledAtTheFault = IsWindowEnabled(hostWindow) != FALSE;
    SetActiveWindow(dialogWindow);
    activeAtTheFault = GetActiveWindow();
    MadeByTheDialog(MadeByTheDialog(nullptr));
    MadeByTheDialog(nullptr);
    FaultInUser32();
    return TRUE;
}

BOOL WINAPI OlderSystem(OSVERSIONINFOA* version)
{
    version->dwMajorVersion = 5;
    version->dwMinorVersion = 1;
    version->dwPlatformId = VER_PLATFORM_WIN32_NT;
    return TRUE;
}

}  // namespace

TEST(Faults, AFaultWhileADialogHoldsTheHostsWindowsDisabledPutsThemBack)
{
    TestHost host;
    ImportPatch classic(host.Module(), "kernel32.dll", "GetVersionExA", reinterpret_cast<void*>(OlderSystem));
    hostWindow = NewTestWindow("HostWindow", "host window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100);
    dialogWindow = NewTestWindow("FaultingDialog", "dialog", WS_POPUP, 0, 0, 100, 100);
    struct Case {
        const char* action;
        const char* dialogFunction;
        std::vector<std::string> parameters;
    } const cases[] = {
        {"bvColorDialog", "ChooseColorA", {"", "", "", "Result"}},
        {"bvFontDialog", "ChooseFontA", {"", "Result"}},
        {"bvOpenFileDialog", "GetOpenFileNameA", {"", "", "", "1", "", "", "", "Result"}},  // the classic dialog
    };
    for (const Case& c : cases) {
        SetActiveWindow(hostWindow);
        ASSERT_EQ(GetActiveWindow(), hostWindow);
        enabledAtTheFault = true;
        activeAtTheFault = nullptr;
        made.clear();
        destroyed.clear();
        {
            ImportPatch dialog(host.Module(), "comdlg32.dll", c.dialogFunction,
                               reinterpret_cast<void*>(FaultingDialog));
            EXPECT_EQ(host.Run(c.action, c.parameters), 0u) << c.action;
        }
        EXPECT_TRUE(host.HostFaults().empty()) << c.action;
        EXPECT_FALSE(enabledAtTheFault) << c.action;
        EXPECT_EQ(activeAtTheFault, dialogWindow) << c.action;
        EXPECT_TRUE(IsWindowEnabled(hostWindow)) << c.action;
        EXPECT_EQ(GetActiveWindow(), hostWindow) << c.action;
        EXPECT_FALSE(host.HasVar("Result")) << c.action;
        EXPECT_EQ(destroyed, std::vector<HWND>(made.rbegin(), made.rend())) << c.action << ": newest first";
        EXPECT_TRUE(IsWindow(hostWindow) && IsWindow(dialogWindow)) << c.action;
    }
    DestroyWindow(dialogWindow);
    DestroyWindow(hostWindow);
}

namespace {

int listingsToFail = 0;

// Fails without calling back as often as asked, then lists as the system does.
BOOL WINAPI FailingEnumThreadWindows(DWORD thread, WNDENUMPROC callback, LPARAM context)
{
    if (listingsToFail == 0)
        return EnumThreadWindows(thread, callback, context);
    --listingsToFail;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
}

}  // namespace

// Which windows are new is not known when the thread's windows could not be
// listed as the dialog opened: after the fault none is destroyed.
TEST(Faults, AFaultAfterTheWindowsCouldNotBeListedDestroysNone)
{
    TestHost host;
    hostWindow = NewTestWindow("HostWindow", "host window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100);
    dialogWindow = NewTestWindow("FaultingDialog", "dialog", WS_POPUP, 0, 0, 100, 100);
    made.clear();
    destroyed.clear();
    listingsToFail = 1;  // a listing after the fault would work
    {
        ImportPatch dialog(host.Module(), "comdlg32.dll", "ChooseColorA", reinterpret_cast<void*>(FaultingDialog));
        ImportPatch listing(host.Module(), "user32.dll", "EnumThreadWindows",
                            reinterpret_cast<void*>(FailingEnumThreadWindows));
        EXPECT_EQ(host.Run("bvColorDialog", {"", "", "", "Result"}), 0u);
    }
    EXPECT_EQ(listingsToFail, 0);
    EXPECT_TRUE(host.HostFaults().empty());
    EXPECT_TRUE(IsWindow(hostWindow) && IsWindow(dialogWindow));
    EXPECT_TRUE(IsWindowEnabled(hostWindow));
    EXPECT_TRUE(destroyed.empty());
    for (auto window = made.rbegin(); window != made.rend(); ++window)
        DestroyWindow(*window);
    DestroyWindow(dialogWindow);
    DestroyWindow(hostWindow);
}

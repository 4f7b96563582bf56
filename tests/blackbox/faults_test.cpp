// Where a processor fault during an action goes.  One in the host's own code,
// while it serves a callback of the module, reaches the host's handler around
// vyExecAction; one in a system call of the module is caught by the module,
// which first puts back what the host can see.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../processor_fault.h"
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

HWND hostWindow = nullptr;
HWND dialogWindow = nullptr;  // hidden: Wine takes seconds to hide or destroy a shown window
bool enabledAtTheFault = true;
HWND activeAtTheFault = nullptr;

// A dialog that takes the activation, as a real one does, and then faults.
BOOL WINAPI FaultingDialog(void*)
{
    enabledAtTheFault = IsWindowEnabled(hostWindow) != FALSE;
    SetActiveWindow(dialogWindow);
    activeAtTheFault = GetActiveWindow();
    Fault();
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
    }
    DestroyWindow(dialogWindow);
    DestroyWindow(hostWindow);
}

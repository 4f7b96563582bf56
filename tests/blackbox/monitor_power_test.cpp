// bvMonitorOff and bvMonitorOn.  The display of the machine that runs the
// tests is never touched: the module's SendMessageA is a recorder that sends
// nothing, and the active window it is told of is one of the test's own that
// swallows system commands should anything reach it.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "import_patch.h"
#include "test_host.h"
#include "test_window.h"

namespace {

struct SentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::vector<SentMessage> sentMessages;
LRESULT answer = 0;
HWND fakeActiveWindow = nullptr;

LRESULT WINAPI RecordSendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    sentMessages.push_back({window, message, wParam, lParam});
    return answer;
}

HWND WINAPI FakeGetActiveWindow() { return fakeActiveWindow; }

LRESULT CALLBACK SwallowSystemCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND)
        return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND NewHiddenWindow()
{
    return NewTestWindow("MonitorTestWindow", "Monitor test", WS_POPUP, 0, 0, 10, 10, SwallowSystemCommands);
}

struct MonitorCase {
    const char* action;
    LPARAM power;
    LRESULT answer;
    const char* result;
};

const MonitorCase MonitorCases[] = {
    {"bvMonitorOff", 2, 0, "True"},
    {"bvMonitorOff", 2, 1, "False"},
    {"bvMonitorOn", -1, 0, "True"},
    {"bvMonitorOn", -1, -1, "False"},
};

TEST(MonitorPower, SendsTheSystemCommandToTheActiveWindowAndWaits)
{
    TestHost host;
    fakeActiveWindow = NewHiddenWindow();
    ASSERT_TRUE(fakeActiveWindow);
    // Both patches are in place before any action runs, or the test stops here.
    ImportPatch send(host.Module(), "USER32.dll", "SendMessageA", reinterpret_cast<void*>(RecordSendMessageA));
    ImportPatch active(host.Module(), "USER32.dll", "GetActiveWindow", reinterpret_cast<void*>(FakeGetActiveWindow));

    for (const MonitorCase& c : MonitorCases) {
        sentMessages.clear();
        answer = c.answer;
        host.ClearAllVariables();
        EXPECT_EQ(host.Run(c.action, {"Result"}), 1u) << c.action << " answered " << c.answer;
        EXPECT_EQ(host.Var("Result"), c.result) << c.action << " answered " << c.answer;
        EXPECT_FALSE(host.HasVar("LastError"));
        ASSERT_EQ(sentMessages.size(), 1u) << c.action;
        EXPECT_EQ(sentMessages[0].window, fakeActiveWindow);
        EXPECT_EQ(sentMessages[0].message, 0x0112u);
        EXPECT_EQ(sentMessages[0].wParam, 0xF170u);
        EXPECT_EQ(sentMessages[0].lParam, c.power) << c.action;
    }
    DestroyWindow(fakeActiveWindow);
}

// A message to no window would answer 0, which must not read as done.
TEST(MonitorPower, WithoutAnActiveWindowNothingIsSent)
{
    TestHost host;
    ImportPatch send(host.Module(), "USER32.dll", "SendMessageA", reinterpret_cast<void*>(RecordSendMessageA));
    ImportPatch active(host.Module(), "USER32.dll", "GetActiveWindow", reinterpret_cast<void*>(FakeGetActiveWindow));
    fakeActiveWindow = nullptr;
    answer = 0;

    for (const char* action : {"bvMonitorOff", "bvMonitorOn"}) {
        sentMessages.clear();
        host.ClearAllVariables();
        host.ClearRecords();
        EXPECT_EQ(host.Run(action, {"Result"}), 1u) << action;
        EXPECT_EQ(host.Var("Result"), "False") << action;
        EXPECT_EQ(host.SetCalls().size(), 1u) << action << ": only the result is written";
        EXPECT_TRUE(sentMessages.empty()) << action;
    }
}

}  // namespace

// A C++ exception inside a function that the system calls back stops at the
// callback's own edge: past it lie the system's frames, which it cannot
// cross, and the process would end.  The module's system calls are made to
// throw from inside its callbacks.
#include <gtest/gtest.h>

#include <windows.h>

#include <new>

#include "../blackbox/dialog_watcher.h"
#include "../blackbox/import_patch.h"
#include "actions.h"
#include "modal_dialog.h"

namespace {

BOOL WINAPI ThrowingGetMonitorInfo(HMONITOR, LPMONITORINFO) { throw std::bad_alloc(); }
BOOL WINAPI ThrowingGetWindowRect(HWND, LPRECT) { throw std::bad_alloc(); }

ImportPatch ThrowingImport(const char* function, void* replacement)
{
    return ImportPatch(GetModuleHandleA(nullptr), "user32.dll", function, replacement);
}

}  // namespace

TEST(CallbackEdge, AnExceptionInAnEnumerationCallbackEndsOnlyTheEnumeration)
{
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 10, 20, 30, 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    {
        // The first monitor is not learnt: the window is placed on the screen.
        ImportPatch monitor = ThrowingImport("GetMonitorInfoA", reinterpret_cast<void*>(ThrowingGetMonitorInfo));
        EXPECT_NO_THROW(PlaceOnFirstMonitor(window));
    }
    RECT placed;
    GetWindowRect(window, &placed);
    EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - 30) / 2);
    EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - 40) / 3);
    DestroyWindow(window);
}

TEST(CallbackEdge, AnExceptionInADialogHookLeavesTheDialogRunning)
{
    DialogWatcher watcher("Color", DialogWatcher::Ok());
    {
        // The hook places the dialog when it starts.
        ImportPatch rect = ThrowingImport("GetWindowRect", reinterpret_cast<void*>(ThrowingGetWindowRect));
        EXPECT_EQ(ColorDialogActionExec("1,2,3", "", "", "Result"), 1);
    }
    EXPECT_TRUE(watcher.Found());
    EXPECT_FALSE(watcher.ClosedByForce());
}

/*
 * Disables the calling thread's other windows around a modal dialog and works out where a dialog
 * goes. The constructor fills a list through a window enumeration, and EnableAgain walks that list
 * for both the destructor and the undo after a fault. Placement shares no state with this.
 */
#include "modal_dialog.h"

#include "callback_edge.h"

ThreadWindowsDisabled::ThreadWindowsDisabled(HWND keep) : keep_(keep)
{
    EnumThreadWindows(GetCurrentThreadId(), CallbackEdge<DisableOne>, reinterpret_cast<LPARAM>(this));
}

void ThreadWindowsDisabled::EnableAgain() const
{
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

BOOL ThreadWindowsDisabled::DisableOne(HWND window, LPARAM self)
{
    auto* scope = reinterpret_cast<ThreadWindowsDisabled*>(self);
    // Windows already disabled are left out, so EnableAgain does not enable one that was disabled
    // before this scope began.
    if (window != scope->keep_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
        scope->disabled_.push_back(window);  // first: a window is never disabled unrecorded
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

namespace {

BOOL TakeFirstMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info))
        *reinterpret_cast<RECT*>(found) = info.rcMonitor;
    return FALSE;  // the first one is all we want
}

}  // namespace

void PlaceOnFirstMonitor(HWND window)
{
    // The primary screen's size stands in when the enumeration gives no monitor.
    RECT monitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EnumDisplayMonitors(nullptr, nullptr, CallbackEdge<TakeFirstMonitor>, reinterpret_cast<LPARAM>(&monitor));
    RECT bounds;
    if (!GetWindowRect(window, &bounds))
        return;
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    // On a 1920 by 1080 monitor at 0,0 a 600 by 480 window goes to 660,200.
    const int left = monitor.left + (monitor.right - monitor.left - width) / 2;
    const int top = monitor.top + (monitor.bottom - monitor.top - height) / 3;
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

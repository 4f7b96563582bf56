#include "modal_dialog.h"

#include <algorithm>

#include "callback_edge.h"

ThreadWindowsDisabled::ThreadWindowsDisabled(HWND keep)
    : keep_(keep), keepWasEnabled_(keep && IsWindowEnabled(keep))
{
    Register();
    SetLastError(0);
    const BOOL listed =
        EnumThreadWindows(GetCurrentThreadId(), CallbackEdge<NoteOne>, reinterpret_cast<LPARAM>(this));
    // FALSE also stands for a thread without windows, then with no error set.
    // A NoteOne that threw counted a window it did not keep.
    knowsAll_ = listed_ == existing_.size() && (listed || (listed_ == 0 && GetLastError() == 0));
    disabled_.reserve(existing_.size());  // nothing can throw between disabling and recording
    for (HWND window : existing_)
        if (window != keep_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
            disabled_.push_back(window);
            EnableWindow(window, FALSE);
        }
}

void ThreadWindowsDisabled::EnableAgain() const
{
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

void ThreadWindowsDisabled::UndoAfterFault() noexcept
{
    if (knowsAll_)  // else a window of the host could be taken for a new one
        EnumThreadWindows(GetCurrentThreadId(), CallbackEdge<DestroyIfNew>, reinterpret_cast<LPARAM>(this));
    if (keepWasEnabled_ && IsWindow(keep_))
        EnableWindow(keep_, TRUE);
    EnableAgain();
}

BOOL ThreadWindowsDisabled::NoteOne(HWND window, LPARAM self)
{
    auto* scope = reinterpret_cast<ThreadWindowsDisabled*>(self);
    ++scope->listed_;
    scope->existing_.push_back(window);
    return TRUE;
}

// The system lists the windows from the top of the z-order, where a new
// window is put (the older ones are disabled: nothing brings them up) and
// where an owned window always lies above its owner: the newest go first,
// each owned window before the one that owns it.
BOOL ThreadWindowsDisabled::DestroyIfNew(HWND window, LPARAM self)
{
    const auto* scope = reinterpret_cast<const ThreadWindowsDisabled*>(self);
    if (IsWindow(window) && std::find(scope->existing_.begin(), scope->existing_.end(), window) ==
                                scope->existing_.end())
        DestroyWindow(window);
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

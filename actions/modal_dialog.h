// What the dialog actions share around a modal system dialog: the calling
// thread's other windows are disabled while it is open, and the dialog is
// placed on the first display monitor.
#ifndef BV_MODAL_DIALOG_H
#define BV_MODAL_DIALOG_H

#include <windows.h>

#include <vector>

// Disables every visible, enabled top-level window of the calling thread
// except `keep`; enables again, on leaving, those that still exist.
class ThreadWindowsDisabled {
public:
    explicit ThreadWindowsDisabled(HWND keep = nullptr);
    ~ThreadWindowsDisabled();
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK DisableOne(HWND window, LPARAM self);

    HWND keep_;
    std::vector<HWND> disabled_;
};

// Activates again, on leaving, the window that was active for the calling
// thread on entering.
class ActiveWindowKept {
public:
    ActiveWindowKept() : active_(GetActiveWindow()) {}
    ~ActiveWindowKept() { SetActiveWindow(active_); }
    ActiveWindowKept(const ActiveWindowKept&) = delete;
    ActiveWindowKept& operator=(const ActiveWindowKept&) = delete;

private:
    HWND active_;
};

// Around a modal dialog without owner: remembers the active window, disables
// the thread's windows, and on leaving enables them, then activates the
// remembered window (members go in reverse order).
struct ModalScope {
    ActiveWindowKept active;
    ThreadWindowsDisabled disabled;
};

// Moves the window, keeping its size, z-order and activation, so that it is
// horizontally centred on the first monitor the system enumerates with a
// third of the free height above it.
void PlaceOnFirstMonitor(HWND window);

#endif

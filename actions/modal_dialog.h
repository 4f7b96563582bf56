// What the dialog actions share around a modal system dialog: the calling
// thread's other windows are disabled while it is open, and the dialog is
// placed on the first display monitor.
#ifndef BV_MODAL_DIALOG_H
#define BV_MODAL_DIALOG_H

#include <windows.h>

#include <vector>

#include "guard.h"

// Disables every visible, enabled top-level window of the calling thread
// except `keep`; enables again, on leaving or after a fault, those that
// still exist.
class ThreadWindowsDisabled : UndoOnFault {
public:
    explicit ThreadWindowsDisabled(HWND keep = nullptr);
    ~ThreadWindowsDisabled() { EnableAgain(); }

private:
    static BOOL DisableOne(HWND window, LPARAM self);
    void EnableAgain() const;
    void UndoAfterFault() noexcept override { EnableAgain(); }

    HWND keep_;
    std::vector<HWND> disabled_;
};

// Activates again, on leaving or after a fault, the window that was active
// for the calling thread on entering.
class ActiveWindowKept : UndoOnFault {
public:
    ActiveWindowKept() : active_(GetActiveWindow()) {}
    ~ActiveWindowKept() { SetActiveWindow(active_); }

private:
    void UndoAfterFault() noexcept override { SetActiveWindow(active_); }

    HWND active_;
};

// Around a modal dialog without owner: remembers the active window, disables
// the thread's windows, and on leaving (or after a fault) enables them, then
// activates the remembered window (members go in reverse order).
struct ModalScope {
    ActiveWindowKept active;
    ThreadWindowsDisabled disabled;
};

// Moves the window, keeping its size, z-order and activation, so that it is
// horizontally centred on the first monitor the system enumerates with a
// third of the free height above it.
void PlaceOnFirstMonitor(HWND window);

#endif

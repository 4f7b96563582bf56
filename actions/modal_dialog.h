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
// still exist.  A fault first destroys the top-level windows that the
// thread made meanwhile (the dialog and those it owns): their dialog loop is
// gone with the frames the fault ended, and nothing else would close them.
// It does so only when the system listed every window on entering, so that
// no older window can be taken for a new one.  `keep` is the dialog's owner,
// which the dialog disables and only its own loop enables again: after a
// fault it is enabled again here if it was enabled on entering.
class ThreadWindowsDisabled : UndoOnFault {
public:
    explicit ThreadWindowsDisabled(HWND keep = nullptr);
    ~ThreadWindowsDisabled() { EnableAgain(); }

private:
    static BOOL NoteOne(HWND window, LPARAM self);
    static BOOL DestroyIfNew(HWND window, LPARAM self);
    void EnableAgain() const;
    void UndoAfterFault() noexcept override;

    HWND keep_;
    bool keepWasEnabled_;
    std::vector<HWND> existing_;  // every top-level window of the thread on entering
    size_t listed_ = 0;           // of which the system handed this many to NoteOne
    bool knowsAll_ = false;       // none was left out: any other window is new
    std::vector<HWND> disabled_;
};

// Activates again, on leaving or after a fault, the window that was active
// for the calling thread on entering.
class ActiveWindowKept : UndoOnFault {
public:
    ActiveWindowKept() : active_(GetActiveWindow()) { Register(); }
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

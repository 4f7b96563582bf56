// Nothing an action raises may reach the host: neither a C++ exception nor a
// processor fault such as an access violation.  The one exception is a fault
// in the host's own code, while it serves one of our callbacks or while a
// message loop of ours (a dialog's) runs one of its window procedures (code
// of its program's image or of an image in the program's folder): that is the
// host's to handle, and passes on to its handlers as if we had no guard.
//
// What a caught fault releases: a fault ends the routine by unwinding the
// structured-exception frames above the guard and jumping back into it, so no
// C++ destructor of the frames in between runs.  Whatever the routine held
// (memory, file and find handles, COM references, GDI objects, device
// contexts) is left behind.  Only what the host can see is put back: every
// UndoOnFault still open in the routine is undone, the newest first.  The
// same happens when the host unwinds past the guard after one of its own
// faults.
#ifndef BV_GUARD_H
#define BV_GUARD_H

#include "action_table.h"

struct GuardFrame;

// Runs the routine on the slots; a failure nobody caught inside it ends the
// routine where it stands and gives 0.
uint8_t RunGuarded(SlotRoutine routine, const char* const* slots);

// Held around every call into the host: while it lives, a processor fault
// passes the innermost guard by.
class HostCallScope {
public:
    HostCallScope();
    ~HostCallScope();
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;

private:
    GuardFrame* guard_;
    bool wasInHostCall_;
};

template <typename Callback, typename... Arguments>
void CallHost(Callback callback, Arguments... arguments)
{
    HostCallScope scope;
    callback(arguments...);
}

// A change the host can see, which must be undone even when a fault ends the
// action.  Once registered, and while it lives, it is known to the innermost
// guard, whose fault path calls UndoAfterFault instead of the destructor that
// will never run.  Outside any guard it is a plain base.
class UndoOnFault {
public:
    UndoOnFault(const UndoOnFault&) = delete;
    UndoOnFault& operator=(const UndoOnFault&) = delete;

protected:
    UndoOnFault() = default;
    ~UndoOnFault();
    // Called by the derived constructor once its members are built, before
    // it makes the change.  The base cannot register itself: a fault while
    // the derived members are being built would have them undone unbuilt,
    // through an UndoAfterFault the object does not have yet.
    void Register();
    // Runs inside the guard's exception handler: system calls only.
    virtual void UndoAfterFault() noexcept = 0;

private:
    friend struct GuardFrame;
    GuardFrame* guard_ = nullptr;
    UndoOnFault* older_ = nullptr;
};

#endif

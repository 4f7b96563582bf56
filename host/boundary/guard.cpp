#include "guard.h"

#include <windows.h>

// A structured-exception frame of our own on the x86 chain at fs:[0]; the
// handler jumps back into RunGuarded after the inner frames have unwound.
// Its state lives in the frame, so a nested dispatch has its own and a frame
// the host unwinds takes its state along.
struct GuardFrame {
    EXCEPTION_REGISTRATION_RECORD record;  // first: the handler receives its address
    void* resume[5];                       // __builtin_setjmp buffer
    bool inHostCall = false;
    UndoOnFault* newestUndo = nullptr;

    // Each change leaves the list before it is undone, so one that faults is
    // not undone again by the handler that then runs.
    void UndoAll() noexcept
    {
        while (UndoOnFault* change = newestUndo) {
            newestUndo = change->older_;
            change->UndoAfterFault();
        }
    }
};

namespace {

NT_TIB* ThreadInformation()
{
    NT_TIB* tib;
    asm volatile("movl %%fs:0x18, %0" : "=r"(tib));
    return tib;
}

bool IsProcessorFault(DWORD code)
{
    // Errors of the system's own severity class (access violation, division
    // by zero, ...), except a stack overflow, which cannot be resumed from.
    return (code & 0xC0000000u) == 0xC0000000u && code != EXCEPTION_STACK_OVERFLOW;
}

extern "C" EXCEPTION_DISPOSITION __cdecl GuardHandler(EXCEPTION_RECORD* exception, void* frame,
                                                      CONTEXT*, void*)
{
    auto* guard = static_cast<GuardFrame*>(frame);
    if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) {
        guard->UndoAll();  // the host's handler took over
        return ExceptionContinueSearch;
    }
    if (!IsProcessorFault(exception->ExceptionCode) || guard->inHostCall)
        return ExceptionContinueSearch;
    RtlUnwind(frame, nullptr, exception, nullptr);
    guard->UndoAll();  // while the frames that hold the changes still lie intact below
    __builtin_longjmp(guard->resume, 1);
}

// The newest guard on this thread's chain, or null outside any.
GuardFrame* InnermostGuard()
{
    const auto end = reinterpret_cast<EXCEPTION_REGISTRATION_RECORD*>(~uintptr_t{0});
    for (EXCEPTION_REGISTRATION_RECORD* record = ThreadInformation()->ExceptionList; record && record != end;
         record = record->Next)
        if (record->Handler == reinterpret_cast<PEXCEPTION_ROUTINE>(GuardHandler))
            return reinterpret_cast<GuardFrame*>(record);
    return nullptr;
}

uint8_t CallCatchingExceptions(SlotRoutine routine, const char* const* slots)
{
    try {
        return routine(slots);
    } catch (...) {
        return 0;
    }
}

}  // namespace

uint8_t RunGuarded(SlotRoutine routine, const char* const* slots)
{
    GuardFrame guard;
    guard.record.Next = ThreadInformation()->ExceptionList;
    guard.record.Handler = reinterpret_cast<PEXCEPTION_ROUTINE>(GuardHandler);
    if (__builtin_setjmp(guard.resume) == 0) {
        ThreadInformation()->ExceptionList = &guard.record;
        uint8_t result = CallCatchingExceptions(routine, slots);
        ThreadInformation()->ExceptionList = guard.record.Next;
        return result;
    }
    ThreadInformation()->ExceptionList = guard.record.Next;  // back from a fault
    return 0;
}

HostCallScope::HostCallScope() : guard_(InnermostGuard()), wasInHostCall_(guard_ && guard_->inHostCall)
{
    if (guard_)
        guard_->inHostCall = true;
}

HostCallScope::~HostCallScope()
{
    if (guard_)
        guard_->inHostCall = wasInHostCall_;
}

UndoOnFault::UndoOnFault() : guard_(InnermostGuard()), older_(guard_ ? guard_->newestUndo : nullptr)
{
    if (guard_)
        guard_->newestUndo = this;
}

UndoOnFault::~UndoOnFault()
{
    if (guard_)
        guard_->newestUndo = older_;
}

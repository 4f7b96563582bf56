#include "guard.h"

#include <windows.h>

namespace {

// A structured-exception frame of our own on the x86 chain at fs:[0]; the
// handler jumps back into RunGuarded after the inner frames have unwound.
struct GuardFrame {
    EXCEPTION_REGISTRATION_RECORD record;  // first: the handler receives its address
    void* resume[5];                       // __builtin_setjmp buffer
};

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
    if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND) ||
        !IsProcessorFault(exception->ExceptionCode))
        return ExceptionContinueSearch;
    RtlUnwind(frame, nullptr, exception, nullptr);
    __builtin_longjmp(static_cast<GuardFrame*>(frame)->resume, 1);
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

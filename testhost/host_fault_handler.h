// The host's handler around a call of the module: a frame on the x86
// exception chain that takes a processor fault, unwinds the frames above it
// and jumps back into the call.
#ifndef VYHOST_HOST_FAULT_HANDLER_H
#define VYHOST_HOST_FAULT_HANDLER_H

#include <windows.h>

struct HostHandlerFrame {
    EXCEPTION_REGISTRATION_RECORD record;  // first: the handler receives its address
    void* resume[5];                       // __builtin_setjmp buffer
    DWORD fault;
};

inline EXCEPTION_REGISTRATION_RECORD*& ExceptionChain()
{
    NT_TIB* tib;
    asm volatile("movl %%fs:0x18, %0" : "=r"(tib));
    return tib->ExceptionList;
}

extern "C" inline EXCEPTION_DISPOSITION __cdecl HostFaultHandler(EXCEPTION_RECORD* exception, void* frame,
                                                                 CONTEXT*, void*)
{
    const bool isFault = (exception->ExceptionCode & 0xC0000000u) == 0xC0000000u;
    if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND) || !isFault)
        return ExceptionContinueSearch;
    auto* handler = static_cast<HostHandlerFrame*>(frame);
    handler->fault = exception->ExceptionCode;
    RtlUnwind(frame, nullptr, exception, nullptr);
    __builtin_longjmp(handler->resume, 1);
}

// Runs call() inside the handler: true when it returned, false when a
// processor fault reached the handler instead, with its code in `fault`.
template <typename Call>
bool RunInHostHandler(const Call& call, DWORD& fault)
{
    HostHandlerFrame handler;
    handler.record.Next = ExceptionChain();
    handler.record.Handler = reinterpret_cast<PEXCEPTION_ROUTINE>(HostFaultHandler);
    if (__builtin_setjmp(handler.resume) == 0) {
        ExceptionChain() = &handler.record;
        call();
        ExceptionChain() = handler.record.Next;
        return true;
    }
    ExceptionChain() = handler.record.Next;  // back from a fault
    fault = handler.fault;
    return false;
}

#endif

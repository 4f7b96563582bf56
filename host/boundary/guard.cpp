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

// The module image that holds the address, or null outside every image.
HMODULE ImageAt(const void* address)
{
    HMODULE image = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &image);
    return image;
}

// Whether the image's file lies in the folder of that length or below it.
// A path that does not fit the room never matches: cut short, it could name
// another file.
bool LiesIn(HMODULE image, const wchar_t* folder, DWORD folderLength)
{
    wchar_t path[MAX_PATH];
    const DWORD pathLength = GetModuleFileNameW(image, path, MAX_PATH);
    if (folderLength == 0 || pathLength >= MAX_PATH || pathLength <= folderLength)
        return false;
    if (folder[folderLength - 1] != L'\\' && path[folderLength] != L'\\')
        return false;  // C:\WindowsApps is not in C:\Windows
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, path, static_cast<int>(folderLength), folder,
                          static_cast<int>(folderLength)) == CSTR_EQUAL;
}

// Whether the image's file lies in the system's Windows folder, which holds
// system32, SysWOW64 and the side-by-side assemblies (comctl32 6 among them).
bool IsSystemImage(HMODULE image)
{
    wchar_t folder[MAX_PATH];
    const UINT folderLength = GetSystemWindowsDirectoryW(folder, MAX_PATH);
    return folderLength < MAX_PATH && LiesIn(image, folder, folderLength);
}

// Whether the image's file lies in the folder of the process's program or
// below it, as the program's own DLLs do.
bool IsInTheProgramsFolder(HMODULE image)
{
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    DWORD folderLength = length;
    while (folderLength > 0 && program[folderLength - 1] != L'\\')
        --folderLength;
    return LiesIn(image, program, folderLength);  // the folder with its final backslash
}

// Outside a host call, our code reaches the host's own code only through
// the system: a dialog loop of ours dispatching a message that the host
// posted to one of its windows, or a message we send to one.  Where the
// fault happened tells whose it is, and what cannot be shown to be the
// host's is ours and caught.  The host's code is its program's image and the
// images whose files lie in the program's folder or below it, system DLLs
// excepted.  Everything else is ours: our own image; the system's DLLs, which
// work for whoever called them, which while an action runs is the module
// (also when the host's window procedure made the call: that cannot be told
// apart, and is kept on the safe side); any other image, such as the shell
// extensions, input methods and hook DLLs that our dialogs bring in; and code
// outside every image, as after a call through a bad pointer.
bool IsInTheHostsCode(const void* address)
{
    const HMODULE image = ImageAt(address);
    if (!image || image == ImageAt(reinterpret_cast<const void*>(&ImageAt)))
        return false;
    return image == GetModuleHandleW(nullptr) || (!IsSystemImage(image) && IsInTheProgramsFolder(image));
}

extern "C" EXCEPTION_DISPOSITION __cdecl GuardHandler(EXCEPTION_RECORD* exception, void* frame,
                                                      CONTEXT*, void*)
{
    auto* guard = static_cast<GuardFrame*>(frame);
    if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) {
        guard->UndoAll();  // the host's handler took over
        return ExceptionContinueSearch;
    }
    if (!IsProcessorFault(exception->ExceptionCode) || guard->inHostCall ||
        IsInTheHostsCode(exception->ExceptionAddress))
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

void UndoOnFault::Register()
{
    guard_ = InnermostGuard();
    if (guard_) {
        older_ = guard_->newestUndo;
        guard_->newestUndo = this;
    }
}

UndoOnFault::~UndoOnFault()
{
    if (guard_)
        guard_->newestUndo = older_;
}

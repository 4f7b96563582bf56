/*
 * Ends the session or puts the machine to sleep in one chain: the precondition, then the system
 * call, then ReportSystemOutcome, which turns the answer into the action's result. The links are
 * joined with &&, so a precondition that fails keeps the system call from being made. The shutdown
 * privilege, once enabled here, stays enabled in the process's token afterwards.
 */
#include "power_utilities.h"

#include <powrprof.h>

#include <string>

#include "failure.h"
#include "holders.h"
#include "system_version.h"

namespace {

const char* const ShutdownPrivilege = "SeShutdownPrivilege";

// Read once, when first needed: the platform does not change while the host runs.
DWORD PlatformId()
{
    static const DWORD platform = SystemVersion().dwPlatformId;
    return platform;
}

void SetTokenPrivilege(HANDLE token, const char* name, bool enable)
{
    TOKEN_PRIVILEGES state = {};
    if (!LookupPrivilegeValueA(nullptr, name, &state.Privileges[0].Luid))
        return;
    state.PrivilegeCount = 1;
    // 0 disables the privilege but leaves it in the token, so a later call can enable it again.
    state.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    TOKEN_PRIVILEGES previous;
    DWORD previousLength = 0;
    // Its answer says nothing of a privilege the token lacks; the last error does.
    AdjustTokenPrivileges(token, FALSE, &state, sizeof previous, &previous, &previousLength);
}

bool PreconditionHolds(ExitPrecondition precondition)
{
    switch (precondition) {
    case ExitPrecondition::None:
        return true;
    case ExitPrecondition::ShutdownPrivilege:
        return AdjustPrivilege(ShutdownPrivilege, true);
    case ExitPrecondition::PowerOffAllowed:
        // The machine is asked first, so one without power-off leaves the token untouched.
        return IsPwrShutdownAllowed() && AdjustPrivilege(ShutdownPrivilege, true);
    }
    return false;
}

UINT ExitFlags(const std::string& option, UINT plainFlags)
{
    if (option == "EWX_FORCE")
        return plainFlags | EWX_FORCE;
    if (option == "EWX_FORCEIFHUNG")
        return plainFlags | EWX_FORCEIFHUNG;
    return plainFlags;
}

}  // namespace

bool AdjustPrivilege(const char* name, bool enable)
{
    if (PlatformId() != VER_PLATFORM_WIN32_NT)
        return true;
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        const KernelHandle opened(token);
        SetTokenPrivilege(token, name, enable);
    }
    // The steps hand back no result of their own; the last error stands for them all.
    // AdjustTokenPrivileges can succeed and still set ERROR_NOT_ALL_ASSIGNED, which makes the
    // answer false here.
    return GetLastError() == ERROR_SUCCESS;
}

uint8_t ExitWindowsAction(const char* option, UINT plainFlags, ExitPrecondition precondition,
                          const char* resultVariable)
{
    // The option becomes a std::string here, so it must not be null.
    const bool succeeded = PreconditionHolds(precondition) &&
                           ExitWindowsEx(ExitFlags(option, plainFlags), 0);
    return ReportSystemOutcome(succeeded, resultVariable);
}

uint8_t SuspendAction(bool hibernate, const char* resultVariable)
{
    // The last FALSE leaves wake events enabled.
    const bool succeeded = AdjustPrivilege(ShutdownPrivilege, true) &&
                           SetSuspendState(hibernate, FALSE, FALSE);
    return ReportSystemOutcome(succeeded, resultVariable);
}

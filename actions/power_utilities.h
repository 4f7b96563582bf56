// What the system actions share: the privilege that the session and power
// actions need, the option words of ExitWindowsEx and the way they report
// the system's answer.
#ifndef BV_POWER_UTILITIES_H
#define BV_POWER_UTILITIES_H

#include <windows.h>

#include <cstdint>

// Enables or disables one privilege in the current process's token; true when
// the system reports no error.  On a platform other than NT there are no
// privileges, and the answer is true without anything being touched.
bool AdjustPrivilege(const char* name, bool enable);

// What must hold before ExitWindowsEx is asked.
enum class ExitPrecondition {
    None,
    ShutdownPrivilege,
    PowerOffAllowed,  // the machine supports power-off, then the privilege
};

// Runs ExitWindowsEx with plainFlags, plus EWX_FORCE for the option word
// "EWX_FORCE" or EWX_FORCEIFHUNG for "EWX_FORCEIFHUNG" (whole,
// case-sensitive), and reports the outcome.
uint8_t ExitWindowsAction(const char* option, UINT plainFlags, ExitPrecondition precondition,
                          const char* resultVariable);

// Puts the machine to sleep or into hibernation, after enabling the privilege.
uint8_t SuspendAction(bool hibernate, const char* resultVariable);

#endif

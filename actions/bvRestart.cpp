// bvRestart: ends the session and the system with the power-off bit and the bit 0x20.
#include <windows.h>

#include "actions.h"
#include "power_utilities.h"

namespace {

// Publications rely on exactly these flags: 0x20 beside the power-off bit,
// not EWX_RESTARTAPPS (0x40).
constexpr UINT RestartFlags = EWX_POWEROFF | 0x20;

}  // namespace

uint8_t RestartActionExec(const char* option, const char* resultVariable)
{
    return ExitWindowsAction(option, RestartFlags, ExitPrecondition::ShutdownPrivilege, resultVariable);
}

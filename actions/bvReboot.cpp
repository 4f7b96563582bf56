// bvReboot: shuts the system down and starts it again.
#include <windows.h>

#include "actions.h"
#include "power_utilities.h"

uint8_t RebootActionExec(const char* option, const char* resultVariable)
{
    return ExitWindowsAction(option, EWX_REBOOT, ExitPrecondition::ShutdownPrivilege, resultVariable);
}

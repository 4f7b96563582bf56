// bvRestart: shuts the system down and restarts it with the applications
// registered for restart.
#include <windows.h>

#include "actions.h"
#include "power_utilities.h"

uint8_t RestartActionExec(const char* option, const char* resultVariable)
{
    return ExitWindowsAction(option, EWX_RESTARTAPPS, ExitPrecondition::ShutdownPrivilege, resultVariable);
}

// bvShutdown: shuts the system down to the point where the power can be turned off.
#include <windows.h>

#include "actions.h"
#include "power_utilities.h"

uint8_t ShutdownActionExec(const char* option, const char* resultVariable)
{
    return ExitWindowsAction(option, EWX_SHUTDOWN, ExitPrecondition::ShutdownPrivilege, resultVariable);
}

// bvPowerOff: shuts the system down and turns the power off.
#include <windows.h>

#include "actions.h"
#include "power_utilities.h"

uint8_t PowerOffActionExec(const char* option, const char* resultVariable)
{
    return ExitWindowsAction(option, EWX_POWEROFF, ExitPrecondition::PowerOffAllowed, resultVariable);
}

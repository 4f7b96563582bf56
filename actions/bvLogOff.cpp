// bvLogOff: ends the user's logon session.
#include <windows.h>

#include "actions.h"
#include "power_utilities.h"

uint8_t LogOffActionExec(const char* option, const char* resultVariable)
{
    return ExitWindowsAction(option, EWX_LOGOFF, ExitPrecondition::None, resultVariable);
}

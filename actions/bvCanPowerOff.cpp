// bvCanPowerOff: tells whether the system supports power-off.
#include <windows.h>
#include <powrprof.h>

#include "actions.h"
#include "failure.h"
#include "variables.h"

uint8_t CanPowerOffActionExec(const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(IsPwrShutdownAllowed()));
    return 1;
}

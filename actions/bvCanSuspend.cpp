// bvCanSuspend: tells whether the system supports sleep.
#include <windows.h>
#include <powrprof.h>

#include "actions.h"
#include "failure.h"
#include "variables.h"

uint8_t CanSuspendActionExec(const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(IsPwrSuspendAllowed()));
    return 1;
}

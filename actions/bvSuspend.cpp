// bvSuspend: puts the system to sleep.
#include "actions.h"
#include "power_utilities.h"

uint8_t SuspendActionExec(const char* resultVariable)
{
    return SuspendAction(false, resultVariable);
}

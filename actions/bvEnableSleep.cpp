// bvEnableSleep: lets the system and the display sleep again.
#include <windows.h>

#include "actions.h"
#include "failure.h"
#include "variables.h"

uint8_t EnableSleepActionExec(const char* resultVariable)
{
    // Clears what bvDisableSleep asked for on this thread.
    const bool changed = SetThreadExecutionState(ES_CONTINUOUS) != 0;
    SetVariable(resultVariable, BooleanText(changed));
    return changed ? 1 : 0;
}

// bvDisableSleep: keeps the system and the display awake until bvEnableSleep.
#include <windows.h>

#include "actions.h"
#include "failure.h"
#include "variables.h"

uint8_t DisableSleepActionExec(const char* resultVariable)
{
    // Lasts for this thread, the host's, until changed.
    const bool changed = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED) != 0;
    SetVariable(resultVariable, BooleanText(changed));
    return changed ? 1 : 0;
}

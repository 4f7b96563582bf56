// The display power request of the monitor actions.
#include "monitor_power.h"

#include "failure.h"
#include "variables.h"

uint8_t RequestDisplayPower(LPARAM power, const char* resultVariable)
{
    const LRESULT answer = SendMessageA(GetActiveWindow(), WM_SYSCOMMAND, SC_MONITORPOWER, power);
    SetVariable(resultVariable, BooleanText(answer == 0));
    return 1;
}

// The display power request of the monitor actions.
#include "monitor_power.h"

#include "failure.h"
#include "variables.h"

uint8_t RequestDisplayPower(LPARAM power, const char* resultVariable)
{
    // A message to no window reaches nothing and answers 0, which would read
    // as done.
    const HWND window = GetActiveWindow();
    const bool done = window && SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, power) == 0;
    SetVariable(resultVariable, BooleanText(done));
    return 1;
}

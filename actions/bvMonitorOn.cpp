// bvMonitorOn: asks for the display to be switched on.
#include "actions.h"
#include "monitor_power.h"

uint8_t MonitorOnActionExec(const char* resultVariable) { return RequestDisplayPower(DisplayOn, resultVariable); }

// bvMonitorOff: asks for the display to be switched off.
#include "actions.h"
#include "monitor_power.h"

uint8_t MonitorOffActionExec(const char* resultVariable) { return RequestDisplayPower(DisplayOff, resultVariable); }

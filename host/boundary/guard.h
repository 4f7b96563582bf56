// Nothing an action raises may reach the host: neither a C++ exception nor a
// processor fault such as an access violation.
#ifndef BV_GUARD_H
#define BV_GUARD_H

#include "action_table.h"

// Runs the routine on the slots; a failure nobody caught inside it ends the
// routine where it stands and gives 0.
uint8_t RunGuarded(SlotRoutine routine, const char* const* slots);

#endif

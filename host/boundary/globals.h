// What the host hands over at registration.  All zero at load; written only by
// the entry points, never cleared.
#ifndef BV_GLOBALS_H
#define BV_GLOBALS_H

#include "calling_convention.h"

extern uint32_t HostInitValue;      // kept, never read
extern uint32_t HostRegisterValue;  // kept, never read
extern HostAddActionFn HostAddAction;
extern HostGetVariableFn HostGetVariable;
extern HostSetVariableFn HostSetVariable;
extern HostPlayActionFn HostPlayAction;
extern HostInterfaceAccessFn HostInterfaceAccess;

#endif

/*
 * Gives storage to the values and callbacks that the host supplies.
 */
#include "globals.h"

uint32_t HostInitValue;
uint32_t HostRegisterValue;
HostAddActionFn HostAddAction;
HostGetVariableFn HostGetVariable;
HostSetVariableFn HostSetVariable;
HostPlayActionFn HostPlayAction;
HostInterfaceAccessFn HostInterfaceAccess;

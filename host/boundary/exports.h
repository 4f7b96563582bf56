// The six entry points the host calls, in the host's register convention.
#ifndef BV_EXPORTS_H
#define BV_EXPORTS_H

#include "calling_convention.h"

VY_EXPORT void vyMessage(uint32_t, uint32_t, uint32_t);
VY_EXPORT void vyInitPlugIn(uint32_t value, char** titleSlot, char** authorSlot, char** descriptionSlot);
VY_EXPORT void vyRegisterPlugIn(HostAddActionFn add, uint32_t value, HostGetVariableFn get,
                                HostSetVariableFn set);
VY_EXPORT void vyRegisterScriptProcessor(HostPlayActionFn play);
VY_EXPORT void vyRegisterInterfaceAccess(HostInterfaceAccessFn access);
VY_EXPORT uint32_t vyExecAction(ActionId id, const char* const* slots);

#endif

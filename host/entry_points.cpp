// The entry points through which the host hands over its callbacks.
#include "action_table.h"
#include "exports.h"
#include "global_text.h"
#include "globals.h"
#include "resource_ids.h"
#include "string_table.h"

VY_EXPORT void vyMessage(uint32_t, uint32_t, uint32_t)
{
}

VY_EXPORT void vyInitPlugIn(uint32_t value, char** titleSlot, char** authorSlot, char** descriptionSlot)
{
    HostInitValue = value;
    AssignGlobalText(descriptionSlot, LoadModuleString(IDS_DESCRIPTION));
    AssignGlobalText(titleSlot, LoadModuleString(IDS_TITLE));
    AssignGlobalText(authorSlot, "Varnholt");
}

VY_EXPORT void vyRegisterPlugIn(HostAddActionFn add, uint32_t value, HostGetVariableFn get,
                                HostSetVariableFn set)
{
    // The callbacks are stored first, so that whatever RegisterActions runs already finds them in
    // the globals.
    HostGetVariable = get;
    HostSetVariable = set;
    HostRegisterValue = value;
    HostAddAction = add;
    RegisterActions();
}

// PlayScriptLine tests this pointer and drops its line while it is null, so
// SaveVariablesThroughHost can return true before this call although the host received nothing.
VY_EXPORT void vyRegisterScriptProcessor(HostPlayActionFn play)
{
    HostPlayAction = play;
}

VY_EXPORT void vyRegisterInterfaceAccess(HostInterfaceAccessFn access)
{
    HostInterfaceAccess = access;
}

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

// Only a lack of memory or a failed conversion of a text can raise anything
// here; it must not reach the host, which then finds the slots or the
// registrations made so far.
VY_EXPORT void vyInitPlugIn(uint32_t value, char** titleSlot, char** authorSlot, char** descriptionSlot)
{
    HostInitValue = value;
    try {
        AssignGlobalText(descriptionSlot, LoadModuleString(IDS_DESCRIPTION));
        AssignGlobalText(titleSlot, LoadModuleString(IDS_TITLE));
        AssignGlobalText(authorSlot, "Varnholt");
    } catch (...) {
    }
}

VY_EXPORT void vyRegisterPlugIn(HostAddActionFn add, uint32_t value, HostGetVariableFn get,
                                HostSetVariableFn set)
{
    HostGetVariable = get;
    HostSetVariable = set;
    HostRegisterValue = value;
    HostAddAction = add;
    try {
        RegisterActions();
    } catch (...) {
    }
}

VY_EXPORT void vyRegisterScriptProcessor(HostPlayActionFn play)
{
    HostPlayAction = play;
}

VY_EXPORT void vyRegisterInterfaceAccess(HostInterfaceAccessFn access)
{
    HostInterfaceAccess = access;
}

// The dispatch: every action the host runs arrives here.
#include "action_table.h"
#include "exports.h"
#include "guard.h"

VY_EXPORT uint32_t vyExecAction(ActionId id, const char* const* slots)
{
    const ActionEntry* action = FindAction(id);
    if (!action)
        return 0;
    return RunGuarded(action->routine, slots);
}

// bvHibernate: puts the system into hibernation.
#include "actions.h"
#include "power_utilities.h"

uint8_t HibernateActionExec(const char* resultVariable)
{
    return SuspendAction(true, resultVariable);
}

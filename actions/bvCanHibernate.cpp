// bvCanHibernate: tells whether the system supports hibernation.
#include <windows.h>
#include <powrprof.h>

#include "actions.h"
#include "failure.h"
#include "variables.h"

uint8_t CanHibernateActionExec(const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(IsPwrHibernateAllowed()));
    return 1;
}

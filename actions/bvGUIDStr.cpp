// bvGUIDStr: a new GUID in its 38-character text form.
#include "actions.h"
#include "guid_text.h"
#include "variables.h"

uint8_t GUIDStrActionExec(const char* resultVariable)
{
    SetVariable(resultVariable, NewGuidText());
    return 1;
}

// bvTrimLeftStr: a text without the spaces and control characters at its start.
#include "actions.h"
#include "string_helpers.h"
#include "variables.h"

uint8_t TrimLeftStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAnsiText(text, TrimEnds::Start));
    return 1;
}

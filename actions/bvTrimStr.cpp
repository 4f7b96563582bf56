// bvTrimStr: a text without the spaces and control characters at both ends.
#include "actions.h"
#include "string_helpers.h"
#include "variables.h"

uint8_t TrimStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAnsiText(text, TrimEnds::Both));
    return 1;
}

// bvTrimRightStr: a text without the spaces and control characters at its end.
#include "actions.h"
#include "string_helpers.h"
#include "variables.h"

uint8_t TrimRightStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAnsiText(text, TrimEnds::End));
    return 1;
}

// bvTrimRightStr: a text without the spaces and control characters at its end.
#include "actions.h"
#include "variables.h"
#include "wide_text.h"

uint8_t TrimRightStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAsWideText(text, TrimEnds::End));
    return 1;
}

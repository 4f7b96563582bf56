// bvTrimRightStr: a text without the spaces and control characters at its end.
#include "actions.h"
#include "text.h"
#include "variables.h"
#include "wide_text.h"

uint8_t TrimRightStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAsWideText(TextView(text), TrimEnds::End));
    return 1;
}

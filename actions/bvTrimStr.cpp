// bvTrimStr: a text without the spaces and control characters at both ends.
#include "actions.h"
#include "text.h"
#include "variables.h"
#include "wide_text.h"

uint8_t TrimStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAsWideText(TextView(text), TrimEnds::Both));
    return 1;
}

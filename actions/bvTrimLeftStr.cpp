// bvTrimLeftStr: a text without the spaces and control characters at its start.
#include "actions.h"
#include "text.h"
#include "variables.h"
#include "wide_text.h"

uint8_t TrimLeftStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAsWideText(TextView(text), TrimEnds::Start));
    return 1;
}

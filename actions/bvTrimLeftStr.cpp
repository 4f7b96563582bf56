// bvTrimLeftStr: a text without the spaces and control characters at its start.
#include "actions.h"
#include "variables.h"
#include "wide_text.h"

uint8_t TrimLeftStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, TrimAsWideText(text, TrimEnds::Start));
    return 1;
}

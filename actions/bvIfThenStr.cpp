// bvIfThenStr: one of two texts, chosen by a truth value.
#include <string>

#include "actions.h"
#include "variables.h"

namespace {

// Only the exact texts count as true: no trimming, no case folding.
bool IsTrueValue(const std::string& value)
{
    return value == "True" || value == "Checked";
}

}  // namespace

uint8_t IfThenStrActionExec(const char* value, const char* trueText, const char* falseText,
                            const char* resultVariable)
{
    SetVariable(resultVariable, IsTrueValue(value) ? trueText : falseText);
    return 1;
}

// bvIfAppendStr: a text with a suffix appended, unless it already ends with it.
#include <string>

#include "actions.h"
#include "string_helpers.h"
#include "variables.h"

namespace {

std::string WithSuffix(const std::string& text, const std::string& suffix)
{
    return LastBytes(text, suffix.size()) == suffix ? text : text + suffix;
}

}  // namespace

uint8_t IfAppendStrActionExec(const char* text, const char* suffix, const char* resultVariable)
{
    SetVariable(resultVariable, WithSuffix(text, suffix));
    return 1;
}

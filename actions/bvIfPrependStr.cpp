// bvIfPrependStr: a text with a prefix put before it, unless it already begins with it.
#include <string>

#include "actions.h"
#include "string_helpers.h"
#include "variables.h"

namespace {

std::string WithPrefix(const std::string& text, const std::string& prefix)
{
    return FirstBytes(text, prefix.size()) == prefix ? text : prefix + text;
}

}  // namespace

uint8_t IfPrependStrActionExec(const char* text, const char* prefix, const char* resultVariable)
{
    SetVariable(resultVariable, WithPrefix(text, prefix));
    return 1;
}

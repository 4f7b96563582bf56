// bvStartsStr: whether a text begins with another, by the user's locale.
#include "actions.h"
#include "failure.h"
#include "locale_text.h"
#include "string_helpers.h"
#include "variables.h"

namespace {

bool StartsWith(const std::string& text, const std::string& start)
{
    return LocaleEqual(FirstBytes(text, start.size()), start);
}

}  // namespace

uint8_t StartsStrActionExec(const char* text, const char* start, const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(StartsWith(text, start)));
    return 1;
}

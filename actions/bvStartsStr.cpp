// bvStartsStr: whether a text begins with another, by the user's locale.
#include "actions.h"
#include "failure.h"
#include "locale_text.h"
#include "string_helpers.h"
#include "text.h"
#include "variables.h"

namespace {

bool StartsWith(std::string_view text, std::string_view start)
{
    return LocaleEqual(FirstBytes(text, start.size()), start);
}

}  // namespace

uint8_t StartsStrActionExec(const char* text, const char* start, const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(StartsWith(TextView(text), start)));
    return 1;
}

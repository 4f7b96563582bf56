// bvEndsStr: whether a text ends with another, by the user's locale.
#include "actions.h"
#include "double_byte.h"
#include "failure.h"
#include "locale_text.h"
#include "string_helpers.h"
#include "text.h"
#include "variables.h"

namespace {

bool EndsWith(std::string_view text, std::string_view end)
{
    if (end.empty() || end.size() > text.size())
        return false;
    // An end that would begin inside a double-byte character never matches.
    if (AnsiCharacters().IsSecondByte(text, text.size() - end.size()))
        return false;
    return LocaleEqual(LastBytes(text, end.size()), end);
}

}  // namespace

uint8_t EndsStrActionExec(const char* text, const char* end, const char* resultVariable)
{
    SetVariable(resultVariable, BooleanText(EndsWith(TextView(text), end)));
    return 1;
}

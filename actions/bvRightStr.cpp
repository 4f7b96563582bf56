// bvRightStr: the last bytes of a text.
#include <string>

#include "actions.h"
#include "string_helpers.h"
#include "text.h"
#include "variables.h"
#include "whole_number.h"

// Stores the last bytes of a text, with the text's full length as the fallback count, so an
// unusable count selects everything.
uint8_t RightStrActionExec(const char* text, const char* count, const char* resultVariable)
{
    const std::string_view source = TextView(text);
    SetVariable(resultVariable,
                std::string(LastBytes(source, WholeNumberOr(count, static_cast<int32_t>(source.size())))));
    return 1;
}

// bvSetVar: sets several variables from a list of names and a list of values.
#include "actions.h"
#include "failure.h"
#include "split_text.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// Each value goes to the indexed variables name0, name1, ... of every name,
// value by value.
void SetIndexedValues(const TArrayStrings& names, const TArrayStrings& values)
{
    for (size_t index = 0; index < values.size(); ++index)
        for (const std::string& name : names)
            SetIndexedVariable(static_cast<int32_t>(index), name, values[index]);
}

}  // namespace

uint8_t SetVarActionExec(const char* names, const char* values, const char* separator)
{
    if (IsBlankAsWideText(names) || IsBlankAsWideText(values))
        return ReportFailure(InvalidArgumentsMessage(SetVarId));
    TArrayStrings nameList, valueList;
    SplitText(",", names, nameList);
    SplitText(IsBlankAsWideText(separator) ? "|" : separator, values, valueList);
    if (nameList.size() == valueList.size()) {
        for (size_t i = 0; i < nameList.size(); ++i)
            SetVariable(nameList[i], valueList[i]);
    } else if (valueList.size() == 1) {
        for (const std::string& name : nameList)
            SetVariable(name, valueList.front());
    } else {
        SetIndexedValues(nameList, valueList);
    }
    return 1;
}

// bvSaveVariables: writes chosen publication variables, or all of them, to a file.
#include <windows.h>

#include "actions.h"
#include "failure.h"
#include "locale_text.h"
#include "text_lines.h"
#include "variable_list.h"
#include "variables.h"
#include "wide_text.h"

namespace {

bool HostKnowsName(const TArrayStrings& hostVariables, const std::string& name)
{
    for (const std::string& line : hostVariables)
        if (HasNameAndValue(line) && LocaleEqual(LineName(line), name, LetterCase::Ignored))
            return true;
    return false;
}

// A pattern copies the host's own lines; a name is written as the list has
// it, with the variable's current value.
void AddItemLines(const TArrayStrings& hostVariables, const std::string& item, TArrayStrings& output)
{
    if (IsPrefixPattern(item)) {
        for (const std::string& line : hostVariables)
            if (MatchesPrefixPattern(LineName(line), item))
                output.push_back(LineName(line) + "=" + LineValue(line));
    } else if (HostKnowsName(hostVariables, item)) {
        output.push_back(item + "=" + GetVariable(item));
    }
}

}  // namespace

uint8_t SaveVariablesActionExec(const char* nameList, const char* fileName)
{
    if (IsBlankAsWideText(nameList)) {
        // All of them, in the host's own way.
        if (!SaveVariablesThroughHost(fileName))
            return ReportFailure(InvalidArgumentsMessage(SaveVariablesId));
        return 1;
    }
    const TArrayStrings items = NameListItems(nameList);
    const TArrayStrings hostVariables = FetchHostVariables();
    TArrayStrings output;
    for (const std::string& item : items)
        AddItemLines(hostVariables, item, output);
    if (!output.empty())
        WriteTextLines(fileName, output);
    return 1;
}

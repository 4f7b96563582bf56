// bvClearVariables: clears the variables named in a list or matched by a prefix pattern.
#include "actions.h"
#include "failure.h"
#include "variable_list.h"
#include "variables.h"

namespace {

// False when a name could not be handed to the host; the others still are.
bool ClearMatchingVariables(const TArrayStrings& hostVariables, const std::string& pattern)
{
    bool allCleared = true;
    for (const std::string& line : hostVariables) {
        std::string name = LineName(line);
        if (MatchesPrefixPattern(name, pattern))
            allCleared &= DefineVariable(name);
    }
    return allCleared;
}

}  // namespace

uint8_t ClearVariablesActionExec(const char* nameList)
{
    // Fetched at the first pattern, and again only while the host gave nothing.
    TArrayStrings hostVariables;
    bool allCleared = true;
    for (const std::string& item : NameListItems(nameList)) {
        if (!IsPrefixPattern(item)) {
            allCleared &= DefineVariable(item);
            continue;
        }
        if (hostVariables.empty())
            hostVariables = FetchHostVariables();
        allCleared &= ClearMatchingVariables(hostVariables, item);
    }
    if (!allCleared)
        ReportFailure(InvalidArgumentsMessage(ClearVariablesId));  // still 1: the rest is done
    return 1;
}

// bvClearVariables: clears the variables named in a list or matched by a prefix pattern.
#include "actions.h"
#include "variable_list.h"
#include "variables.h"

namespace {

void ClearMatchingVariables(const TArrayStrings& hostVariables, const std::string& pattern)
{
    for (const std::string& line : hostVariables) {
        std::string name = LineName(line);
        if (MatchesPrefixPattern(name, pattern))
            DefineVariable(name);
    }
}

}  // namespace

uint8_t ClearVariablesActionExec(const char* nameList)
{
    // Fetched at the first pattern, and again only while the host gave nothing.
    TArrayStrings hostVariables;
    for (const std::string& item : NameListItems(nameList)) {
        if (!IsPrefixPattern(item)) {
            DefineVariable(item);
            continue;
        }
        if (hostVariables.empty())
            hostVariables = FetchHostVariables();
        ClearMatchingVariables(hostVariables, item);
    }
    return 1;
}

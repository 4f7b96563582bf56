// bvClearVariables: clears the variables named in a list or matched by a prefix pattern.
#include "actions.h"
#include "variable_list.h"
#include "variables.h"

namespace {

void ClearMatchingVariables(const HostVariables& hostVariables, const std::string& pattern)
{
    for (std::string_view line : hostVariables.Lines()) {
        const std::string_view name = LineName(line);
        if (MatchesPrefixPattern(name, pattern))
            DefineVariable(std::string(name));
    }
}

}  // namespace

uint8_t ClearVariablesActionExec(const char* nameList)
{
    // Fetched at the first pattern, and again only while the host gave nothing.
    HostVariables hostVariables;
    for (const std::string& item : NameListItems(nameList)) {
        if (!IsPrefixPattern(item)) {
            DefineVariable(item);
            continue;
        }
        if (hostVariables.Lines().empty())
            hostVariables.Fetch();
        ClearMatchingVariables(hostVariables, item);
    }
    return 1;
}

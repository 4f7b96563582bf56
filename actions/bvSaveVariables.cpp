// bvSaveVariables: writes chosen publication variables, or all of them, to a file.
#include <unordered_set>

#include "actions.h"
#include "failure.h"
#include "locale_text.h"
#include "text_lines.h"
#include "variable_list.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// The names of the host's lines with "=", keyed once, when first asked, so
// that each name is looked up rather than compared with every line.
class HostNames {
public:
    explicit HostNames(const HostVariables& hostVariables) : hostVariables_(hostVariables) {}

    bool Knows(const std::string& name)
    {
        if (!keyed_) {
            for (std::string_view line : hostVariables_.Lines())
                if (HasNameAndValue(line))
                    keys_.insert(LocaleSortKey(LineName(line), LetterCase::Ignored));
            keyed_ = true;
        }
        return keys_.count(LocaleSortKey(name, LetterCase::Ignored)) != 0;
    }

private:
    const HostVariables& hostVariables_;
    std::unordered_set<std::string> keys_;
    bool keyed_ = false;
};

// A pattern copies the host's own lines; a name is written as the list has
// it, with the variable's current value.
void AddItemLines(const HostVariables& hostVariables, HostNames& hostNames, const std::string& item,
                  std::string& output)
{
    if (IsPrefixPattern(item)) {
        for (std::string_view line : hostVariables.Lines()) {
            const std::string_view name = LineName(line);
            if (MatchesPrefixPattern(name, item))
                AppendLine(output, {name, "=", LineValue(line)});
        }
    } else if (hostNames.Knows(item)) {
        AppendLine(output, {item, "=", GetVariable(item)});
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
    HostVariables hostVariables;
    hostVariables.Fetch();
    HostNames hostNames(hostVariables);
    std::string output;
    output.reserve(hostVariables.TextSize());  // what "*" copies, in one allocation
    for (const std::string& item : items)
        AddItemLines(hostVariables, hostNames, item, output);
    if (!output.empty())
        WriteTextFile(fileName, output);
    return 1;
}

// bvSaveVariables: writes chosen publication variables, or all of them, to a file.
#include <windows.h>

#include <unordered_set>

#include "actions.h"
#include "failure.h"
#include "text_lines.h"
#include "variable_list.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// The sort key of a name in the user's locale without regard to case: two
// names have the same key exactly when CompareStringA with NORM_IGNORECASE
// finds them equal, so one look-up stands for a comparison with every line.
std::string CaseBlindKey(std::string_view name)
{
    // Counted to its NUL, so that the empty name has a key too.
    const std::string terminated(name);
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    char key[256];
    int length = LCMapStringA(LOCALE_USER_DEFAULT, flags, terminated.c_str(), -1, key, sizeof key);
    if (length > 0)
        return std::string(key, length);
    length = LCMapStringA(LOCALE_USER_DEFAULT, flags, terminated.c_str(), -1, nullptr, 0);
    std::string longKey(length > 0 ? length : 0, '\0');
    if (length <= 0 ||
        !LCMapStringA(LOCALE_USER_DEFAULT, flags, terminated.c_str(), -1, longKey.data(), length))
        ThrowLastError();
    return longKey;
}

// The names of the host's lines with "=", keyed once, when first asked.
class HostNames {
public:
    explicit HostNames(const HostVariables& hostVariables) : hostVariables_(hostVariables) {}

    bool Knows(const std::string& name)
    {
        if (!keyed_) {
            for (std::string_view line : hostVariables_.Lines())
                if (HasNameAndValue(line))
                    keys_.insert(CaseBlindKey(LineName(line)));
            keyed_ = true;
        }
        return keys_.count(CaseBlindKey(name)) != 0;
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

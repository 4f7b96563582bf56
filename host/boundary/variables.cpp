#include "variables.h"

#include <stdexcept>

#include "globals.h"
#include "guard.h"
#include "holders.h"
#include "result_size.h"
#include "text.h"

// Every callback is tested for null: an action run before the host has
// registered the callback must not call through a null pointer.  Each goes
// through CallHost, so a fault in the host's code stays the host's.

void SetVariable(const char* name, const std::string& value)
{
    // A null name ends the action by an exception, which releases what the
    // action holds (an open file among them); reading through it would fault
    // past every destructor.
    if (!name)
        throw std::invalid_argument("no variable name");
    if (IsBlank(name) || !HostSetVariable)
        return;
    CallHost(HostSetVariable, name, value.c_str());
}

void SetVariable(const std::string& name, const std::string& value)
{
    SetVariable(name.c_str(), value);
}

void SetIndexedVariable(int32_t index, const std::string& baseName, const std::string& value)
{
    if (IsBlank(baseName))
        return;
    SetVariable(baseName + std::to_string(index), value);
}

std::string GetVariable(const std::string& name)
{
    GlobalMemory<char> answer;  // the host's block, given back however the copy ends
    if (HostGetVariable)
        CallHost(HostGetVariable, name.c_str(), answer.OutSlot());
    return answer.IsOpen() ? answer.Get() : "";
}

std::string GetPublicationTitle()
{
    return GetVariable("PubTitle");
}

void PlayScriptLine(const std::string& line)
{
    if (HostPlayAction)
        CallHost(HostPlayAction, line.c_str());
}

std::string ScriptLine(const char* command, std::initializer_list<std::string_view> fields)
{
    std::string line = command;
    std::size_t length = line.size();
    for (std::string_view field : fields)
        length = SizeSum(length, SizeSum(field.size(), 3));
    line.reserve(length);  // one allocation for a line per variable cleared
    for (std::string_view field : fields)
        line.append(" \"").append(field).append("\"");
    return line;
}

bool IsScriptField(const std::string& text)
{
    return text.find_first_of("\"\r\n") == std::string::npos;
}

void ClearVariable(const std::string& name)
{
    if (IsScriptField(name))
        PlayScriptLine(ScriptLine("ClearVariables", {name}));
}

bool DefineVariable(const std::string& name)
{
    if (!IsScriptField(name))
        return false;
    PlayScriptLine(ScriptLine("DefineVar", {name, "Undefined", "", "Global", ""}));
    ClearVariable(name);
    return true;
}

bool SaveVariablesThroughHost(const std::string& path)
{
    if (!IsScriptField(path))
        return false;
    PlayScriptLine(ScriptLine("SaveVariables", {path}));
    return true;
}

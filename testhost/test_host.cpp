#include "test_host.h"

#include <cstring>
#include <stdexcept>

#include "host_fault_handler.h"
#include "script_line.h"
#include "system_message.h"
#include "whole_file.h"

namespace {

using MessageFn = void(VY_REGISTER*)(uint32_t, uint32_t, uint32_t);
using InitPlugInFn = void(VY_REGISTER*)(uint32_t, char**, char**, char**);
using RegisterPlugInFn = void(VY_REGISTER*)(HostAddActionFn, uint32_t, HostGetVariableFn,
                                            HostSetVariableFn);
using RegisterScriptProcessorFn = void(VY_REGISTER*)(HostPlayActionFn);
using RegisterInterfaceAccessFn = void(VY_REGISTER*)(void*);
using ExecActionFn = uint32_t(VY_REGISTER*)(ActionId, const char* const*);

// Fn must match the export's true signature and calling convention, as the cast cannot check it. A
// missing export throws here instead of leading to a call through null.
template <typename Fn>
Fn Export(HMODULE module, const char* name)
{
    auto address = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!address)
        throw std::runtime_error(std::string("the module does not export ") + name);
    return address;
}

// Names without regard to case, as _stricmp compares them in the C locale.
std::string FoldedName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// Takes over a block that the module allocated: copies the text, frees the block and clears the
// slot. A slot left null gives the empty text.
std::string TakeGlobalText(char*& slot)
{
    std::string text = slot ? slot : "";
    if (slot)
        GlobalFree(slot);
    slot = nullptr;
    return text;
}

}  // namespace

TestHost* TestHost::current_ = nullptr;

std::string TestHost::DefaultModulePath()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    // The last separator stays with the folder. Without one, npos + 1 wraps to 0 and the bare file
    // name is left.
    return folder.substr(0, folder.find_last_of("\\/") + 1) + "bvSundryR.vyr";
}

TestHost::TestHost(const std::string& modulePath)
{
    if (current_)
        throw std::logic_error("one test host at a time");
    // The real host runs on an initialised single-threaded apartment.
    comInitialised_ = SUCCEEDED(CoInitialize(nullptr));
    // Must come before the registration calls, since the module calls OnAddAction while
    // vyRegisterPlugIn is still running.
    current_ = this;
    try {
        module_ = LoadLibraryA(modulePath.c_str());
        if (!module_) {
            // The code is fetched first, before building the message can change it.
            const std::string reason = SystemMessage(GetLastError());
            throw std::runtime_error("cannot load " + modulePath + ": " + reason);
        }
        InitPlugIn();
        RegisterPlugIn();
        Export<RegisterScriptProcessorFn>(module_, "vyRegisterScriptProcessor")(&OnPlayAction);
        Export<RegisterInterfaceAccessFn>(module_, "vyRegisterInterfaceAccess")(this);
    } catch (...) {
        Unload();  // no destructor runs after a throwing constructor
        throw;
    }
}

TestHost::~TestHost()
{
    Unload();
}

// Also serves a constructor that failed halfway, so each step allows for what was never acquired.
// current_ is cleared only after FreeLibrary, so a callback made while the module unloads still
// finds its host, and COM is closed last for the same reason.
void TestHost::Unload()
{
    ReleaseSavedFiles();
    if (module_)
        FreeLibrary(module_);
    current_ = nullptr;
    // Each successful CoInitialize needs its own CoUninitialize, including one that found the
    // apartment already initialised.
    if (comInitialised_)
        CoUninitialize();
}

ModuleInfo TestHost::InitPlugIn(uint32_t value)
{
    char* title = nullptr;
    char* author = nullptr;
    char* description = nullptr;
    Export<InitPlugInFn>(module_, "vyInitPlugIn")(value, &title, &author, &description);
    return {TakeGlobalText(title), TakeGlobalText(author), TakeGlobalText(description)};
}

void TestHost::RegisterPlugIn(uint32_t value)
{
    // Registering again replaces the list instead of doubling it; pointers from FindRegistration
    // do not outlive this.
    registrations_.clear();
    Export<RegisterPlugInFn>(module_, "vyRegisterPlugIn")(&OnAddAction, value, &OnGetVariable,
                                                          &OnSetVariable);
}

uint32_t TestHost::ExecActionRecord(ActionId id, const char* const* record)
{
    const auto execAction = Export<ExecActionFn>(module_, "vyExecAction");
    uint32_t result = FaultedCall;
    DWORD fault = 0;
    if (!RunInHostHandler([&] { result = execAction(id, record); }, fault))
        hostFaults_.push_back(fault);
    return result;
}

uint32_t TestHost::ExecAction(ActionId id, const std::vector<std::string>& params)
{
    // The record borrows the characters of params, so its pointers hold only as long as params
    // does. A null pointer ends it, and is its one entry when there are no parameters.
    std::vector<const char*> record;
    for (const std::string& param : params)
        record.push_back(param.c_str());
    record.push_back(nullptr);
    return ExecActionRecord(id, record.data());
}

// Skips categories, whose id is 0. Case matters here, unlike in variable names, and the first of
// two equal names wins.
const Registration* TestHost::FindRegistration(const std::string& name) const
{
    for (const Registration& entry : registrations_)
        if (entry.id != 0 && entry.name == name)
            return &entry;
    return nullptr;
}

// For callers in code: a wrong name or parameter count throws, where the same mistake in a script
// line is recorded through Fail.
uint32_t TestHost::Run(const std::string& actionName, const std::vector<std::string>& params)
{
    const Registration* action = FindRegistration(actionName);
    if (!action)
        throw std::invalid_argument("no action " + actionName);
    if (static_cast<size_t>(action->count) != params.size())
        throw std::invalid_argument(actionName + " takes " + std::to_string(action->count) +
                                    " parameters");
    return ExecAction(action->id, params);
}

void TestHost::Fail(const std::string& message)
{
    // scriptLine_ is 0 outside a script, and the place is then left out. Inside one, a message
    // reads like "a.txt:3: unknown command X".
    const std::string where = scriptLine_ ? script_ + ":" + std::to_string(scriptLine_) + ": " : "";
    errors_.push_back(where + message + (playing_ ? " (a line the module played)" : ""));
}

bool TestHost::RunLine(const std::string& line)
{
    if (IsCommentOrBlank(line))
        return true;
    auto parsed = ParseScriptLine(line);
    if (!parsed) {
        Fail("cannot read the line: " + line);
        return false;
    }
    return RunCommand(parsed->command, parsed->fields);
}

bool TestHost::RunScript(const std::string& name, const std::string& text)
{
    script_ = name;
    bool ran = true;
    size_t start = 0;
    // Stops after the first line that fails. A text ending in a break runs one more, empty line,
    // which does nothing.
    for (scriptLine_ = 1; ran && start <= text.size(); ++scriptLine_) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        ran = RunLine(text.substr(start, end - start));
        // Without a further break, end is the size and start becomes size + 1, which ends the
        // loop.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // Messages from later calls outside a script must not name a line of this one.
    scriptLine_ = 0;
    return ran;
}

// The built-in commands are tried first, so a registered action of the same name would not be
// reached from a script. False means the line could not be run and an error was recorded; a fault
// inside an action goes to hostFaults_ and does not stop the script.
bool TestHost::RunCommand(const std::string& command, const std::vector<std::string>& fields)
{
    auto expect = [&](size_t count) {
        if (fields.size() == count)
            return true;
        Fail(command + " takes " + std::to_string(count) + " fields, the line has " +
             std::to_string(fields.size()));
        return false;
    };
    if (command == "SetVar") {
        if (!expect(2)) return false;
        SetVar(fields[0], fields[1]);
    } else if (command == "DefineVar") {  // name, type, default, scope, description
        if (!expect(5)) return false;
        // Only name and default are used, and the default replaces the value of a variable that
        // already exists.
        SetVar(fields[0], fields[2]);
    } else if (command == "ClearVariables") {
        if (!expect(1)) return false;
        // The variable stays defined with an empty value; an unknown name is passed over.
        if (auto* variable = FindVar(fields[0]))
            variable->second.clear();
    } else if (command == "SaveVariables") {
        if (!expect(1)) return false;
        return SaveVariablesTo(fields[0]);
    } else if (const Registration* action = FindRegistration(command)) {
        if (!expect(static_cast<size_t>(action->count))) return false;
        ExecAction(action->id, fields);
    } else {
        Fail("unknown command " + command);
        return false;
    }
    return true;
}

bool TestHost::SaveVariablesTo(const std::string& path)
{
    // With file writing switched off the command still counts as run.
    if (!writesSavedFile_)
        return true;
    // savedBytes_, when set, stands in for the real variables, so a chosen file content can be
    // handed to the module.
    if (!WriteFileAtPath(path, savedBytes_ ? *savedBytes_ : VariablesText())) {
        const std::string reason = SystemMessage(GetLastError());
        Fail("cannot write " + path + ": " + reason);
        return false;
    }
    // The held handle shares deletion only: others can delete the file but not open it for reading
    // or writing until ReleaseSavedFiles. A failed open is stored as well and skipped there.
    if (holdsSavedFiles_)
        heldFiles_.push_back(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return true;
}

std::string TestHost::VariablesText() const
{
    std::string text;
    // Variables come in the order in which they were first set.
    for (const auto& [name, value] : variables_)
        text += name + "=" + value + "\r\n";
    return text;
}

void TestHost::ReleaseSavedFiles()
{
    for (HANDLE file : heldFiles_)
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    // Emptying the list keeps a second call from closing the same handles again.
    heldFiles_.clear();
}

// The pointer leads into variables_, so do not keep it while variables are added or cleared. The
// index is keyed by the folded name.
std::pair<std::string, std::string>* TestHost::FindVar(const std::string& name)
{
    auto found = variableIndex_.find(FoldedName(name));
    return found == variableIndex_.end() ? nullptr : &variables_[found->second];
}

void TestHost::SetVar(const std::string& name, std::string value)
{
    if (auto* variable = FindVar(name))
        variable->second = std::move(value);
    else {
        // The size before the append is the new entry's position, so the index must be filled
        // first. The first spelling stays: setting RESULT after Result changes the value listed as
        // Result.
        variableIndex_.emplace(FoldedName(name), variables_.size());
        variables_.emplace_back(name, std::move(value));
    }
}

bool TestHost::HasVar(const std::string& name) const
{
    // The cast only reaches the non-const FindVar, which changes nothing.
    return const_cast<TestHost*>(this)->FindVar(name) != nullptr;
}

// A missing variable and an empty one both give the empty text; HasVar tells them apart.
std::string TestHost::Var(const std::string& name) const
{
    auto* variable = const_cast<TestHost*>(this)->FindVar(name);
    return variable ? variable->second : std::string();
}

void TestHost::ClearAllVariables()
{
    // Both go together, or the index would hold positions that no longer exist.
    variables_.clear();
    variableIndex_.clear();
}

// Drops what was recorded about past calls; variables, registrations and held files stay.
void TestHost::ClearRecords()
{
    playedLines_.clear();
    setCalls_.clear();
    getCalls_.clear();
    errors_.clear();
    hostFaults_.clear();
}

void TestHost::RunBeforeCallback(const std::string& nameOrLine)
{
    // Runs before the host acts on the call, so the hook can still change a variable that is about
    // to be read.
    if (beforeCallback_)
        beforeCallback_(nameOrLine);
}

void VY_REGISTER TestHost::OnAddAction(ActionId id, const char* name, const char* hint,
                                       int32_t count, int32_t lastKindIndex, const uint8_t* kinds)
{
    // At least one kind byte is copied even for a count of 0, so kinds must point to one or more
    // bytes.
    size_t kindBytes = count > 0 ? static_cast<size_t>(count) : 1;
    current_->registrations_.push_back(
        {id, name, hint, std::vector<uint8_t>(kinds, kinds + kindBytes), lastKindIndex, count});
}

void VY_REGISTER TestHost::OnGetVariable(const char* name, char** value)
{
    current_->RunBeforeCallback(name);
    if (current_->keepsRecords_)
        current_->getCalls_.push_back(name);
    auto* variable = current_->FindVar(name);
    if (!variable)
        return;  // the module reads a null answer as the empty text
    const std::string& text = variable->second;
    // One byte more for the terminator. GMEM_FIXED makes the returned handle the address itself,
    // and the host keeps no pointer to the block once it is handed over.
    auto* block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, text.size() + 1));
    if (!block)
        return;  // answered as a missing variable
    std::memcpy(block, text.c_str(), text.size() + 1);
    *value = block;
}

void VY_REGISTER TestHost::OnSetVariable(const char* name, const char* value)
{
    current_->RunBeforeCallback(name);
    if (current_->keepsRecords_)
        current_->setCalls_.emplace_back(name, value);
    current_->SetVar(name, value);
}

void VY_REGISTER TestHost::OnPlayAction(const char* line)
{
    current_->RunBeforeCallback(line);
    if (current_->keepsRecords_)
        current_->playedLines_.push_back(line);
    // A played line may run an action that plays another, so the old flag is put back rather than
    // cleared; it stays true until the outermost played line returns.
    const bool outer = current_->playing_;
    current_->playing_ = true;
    // The outcome is not passed on to the module; a failure shows only in errors_.
    current_->RunLine(line);
    current_->playing_ = outer;
}

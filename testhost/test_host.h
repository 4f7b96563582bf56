// A stand-in for the authoring host: loads the module, calls its entry points
// in the host's order and convention, and answers its callbacks.  Variables
// live in memory, named without regard to case; every registration entry,
// script line and variable call is recorded for the tests.
#ifndef VYHOST_TEST_HOST_H
#define VYHOST_TEST_HOST_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calling_convention.h"

struct Registration {
    ActionId id;
    std::string name;
    std::string hint;
    std::vector<uint8_t> kinds;  // count bytes, or the one placeholder byte
    int32_t lastKindIndex;
    int32_t count;
};

struct ModuleInfo {
    std::string title, author, description;
};

class TestHost {
public:
    // Loads the module and runs vyInitPlugIn, vyRegisterPlugIn,
    // vyRegisterScriptProcessor and vyRegisterInterfaceAccess.
    explicit TestHost(const std::string& modulePath = DefaultModulePath());
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    static std::string DefaultModulePath();  // bvSundryR.vyr beside this program

    // The entry points, in the host's convention.  As the real host does,
    // vyExecAction runs inside a handler of the host's own: a processor fault
    // that reaches it is kept in HostFaults() and the call answers FaultedCall.
    ModuleInfo InitPlugIn(uint32_t value = 0);
    void RegisterPlugIn(uint32_t value = 0);
    uint32_t ExecAction(ActionId id, const std::vector<std::string>& params);
    uint32_t ExecActionRecord(ActionId id, const char* const* record);  // the raw record
    static constexpr uint32_t FaultedCall = 0xFFFFFFFF;  // never a result: its upper bits are zero
    const std::vector<DWORD>& HostFaults() const { return hostFaults_; }
    HMODULE Module() const { return module_; }

    // Runs an action by its registered name; the parameter count must match.
    uint32_t Run(const std::string& actionName, const std::vector<std::string>& params);

    // Runs one script line as the host would (host commands or an action);
    // false, with a message in Errors(), when the line cannot be run.
    bool RunLine(const std::string& line);
    // Every line of the script until one cannot be run; the messages of its
    // errors begin with "NAME:LINE: ".
    bool RunScript(const std::string& name, const std::string& text);

    // Variables.
    void SetVar(const std::string& name, std::string value);
    bool HasVar(const std::string& name) const;
    std::string Var(const std::string& name) const;  // empty when not set
    void ClearAllVariables();
    const std::vector<std::pair<std::string, std::string>>& Variables() const { return variables_; }

    // What "SaveVariables" writes: every variable as a name=value line by
    // default; a test may have it write the given bytes instead, or no file.
    void SaveVariablesAs(const std::string& bytes) { savedBytes_ = bytes; }
    void SaveNoVariablesFile() { writesSavedFile_ = false; }
    // Keeps every file that "SaveVariables" writes open, letting others only
    // delete it, until ReleaseSavedFiles() or the end of the host.
    void HoldSavedFiles() { holdsSavedFiles_ = true; }
    void ReleaseSavedFiles();

    // Runs first in every variable and script callback, with the variable's
    // name or the script line: the host's own code, where a test can fault.
    void BeforeEachCallback(std::function<void(const std::string&)> hook) { beforeCallback_ = std::move(hook); }

    // What the module did.
    const std::vector<Registration>& Registrations() const { return registrations_; }
    const std::vector<std::string>& PlayedLines() const { return playedLines_; }
    const std::vector<std::pair<std::string, std::string>>& SetCalls() const { return setCalls_; }
    const std::vector<std::string>& GetCalls() const { return getCalls_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    void ClearRecords();
    // Off, the host keeps no records, only one copy of each value, as the
    // real host does (the benchmark measures with it off).
    void KeepRecords(bool keep) { keepsRecords_ = keep; }

    // The callback through which the module sets a variable, for callers
    // that must do what the module's call costs the host.
    static HostSetVariableFn SetVariableCallback() { return &OnSetVariable; }

    const Registration* FindRegistration(const std::string& name) const;

private:
    static void VY_REGISTER OnAddAction(ActionId id, const char* name, const char* hint,
                                        int32_t count, int32_t lastKindIndex, const uint8_t* kinds);
    static void VY_REGISTER OnGetVariable(const char* name, char** value);
    static void VY_REGISTER OnSetVariable(const char* name, const char* value);
    static void VY_REGISTER OnPlayAction(const char* line);

    void RunBeforeCallback(const std::string& nameOrLine);
    void Unload();  // frees the module and ends the host's COM apartment
    bool RunCommand(const std::string& command, const std::vector<std::string>& fields);
    bool SaveVariablesTo(const std::string& path);
    std::string VariablesText() const;
    std::pair<std::string, std::string>* FindVar(const std::string& name);
    void Fail(const std::string& message);

    static TestHost* current_;  // the callbacks carry no context

    HMODULE module_ = nullptr;
    bool comInitialised_ = false;
    std::vector<std::pair<std::string, std::string>> variables_;
    std::unordered_map<std::string, size_t> variableIndex_;  // by FoldedName, into variables_
    std::vector<Registration> registrations_;
    std::vector<std::string> playedLines_;
    std::vector<std::pair<std::string, std::string>> setCalls_;
    std::vector<std::string> getCalls_;
    std::vector<std::string> errors_;
    bool keepsRecords_ = true;
    std::string script_;         // the script being run
    size_t scriptLine_ = 0;      // its line being run, from 1; 0 outside a script
    bool playing_ = false;       // running a line that the module played
    std::optional<std::string> savedBytes_;
    bool writesSavedFile_ = true;
    bool holdsSavedFiles_ = false;
    std::vector<HANDLE> heldFiles_;
    std::function<void(const std::string&)> beforeCallback_;
    std::vector<DWORD> hostFaults_;
};

#endif

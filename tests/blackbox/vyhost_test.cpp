// The test host program: its catalogue listing and its run of a script file.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "scratch_folder.h"
#include "system_message.h"
#include "test_host.h"

namespace {

struct ProgramRun {
    std::string output;  // standard output, with CR LF read as LF
    std::string errors;  // standard error, the same way
    DWORD exitCode = STILL_ACTIVE;
};

std::string ReadPipe(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD read;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read)
        for (DWORD i = 0; i < read; ++i)
            if (buffer[i] != '\r')
                text += buffer[i];
    return text;
}

// Runs the test host program with the given arguments, in the given folder
// (this program's when empty).
ProgramRun RunVyHost(const std::string& arguments, const std::string& folder = "")
{
    std::string module = TestHost::DefaultModulePath();
    std::string line = "\"" + module.substr(0, module.find_last_of("\\/") + 1) + "vyhost.exe\" " + arguments;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE outputRead, outputWrite, errorRead, errorWrite;
    if (!CreatePipe(&outputRead, &outputWrite, &inherit, 0))
        return {};
    if (!CreatePipe(&errorRead, &errorWrite, &inherit, 0)) {
        CloseHandle(outputRead);
        CloseHandle(outputWrite);
        return {};
    }
    SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outputWrite;
    startup.hStdError = errorWrite;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    CloseHandle(outputWrite);
    CloseHandle(errorWrite);
    ProgramRun run;
    if (started) {
        // Both streams at once, so that neither can fill up and stall the program.
        std::thread errorReader([&] { run.errors = ReadPipe(errorRead); });
        run.output = ReadPipe(outputRead);
        errorReader.join();
        WaitForSingleObject(process.hProcess, 30000);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(outputRead);
    CloseHandle(errorRead);
    return run;
}

}  // namespace

TEST(VyHost, ListShowsTwelveCategoriesAndEightyThreeActions)
{
    ProgramRun run = RunVyHost("--list");
    EXPECT_EQ(run.exitCode, 0u);
    std::istringstream listing(run.output);
    const std::regex actionLine("  [ 0-9][0-9] bv[A-Za-z0-9]+ \\(.*");  // each hint follows on a line of its own
    int categories = 0, actions = 0;
    for (std::string line; std::getline(listing, line);) {
        if (!line.empty() && line[0] != ' ')
            ++categories;
        else if (std::regex_match(line, actionLine))
            ++actions;
    }
    EXPECT_EQ(categories, 12);
    EXPECT_EQ(actions, 83);
}

// The host's own commands, an action line, and a line that an action hands
// back to the host; then every variable in the order it was first set.
TEST(VyHost, ScriptRunsEveryLineThenPrintsTheVariables)
{
    ScratchFolder folder;
    const std::string script = folder / "script.vys";
    const std::string saved = folder / "saved.txt";
    ASSERT_TRUE(WriteWholeFile(script,
                               "# a comment, then a blank line\r\n"
                               "\r\n"
                               "SetVar \"Said\" \"a \"\"quoted\"\" word\"\r\n"
                               "DefineVar \"Kept\" \"Undefined\" \"default\" \"Global\" \"\"\n"
                               "SetVar \"Gone\" \"x\"\n"
                               "ClearVariables \"gone\"\n"
                               "bvLeftStr \"abcdef\" \"2\" \"Left\"\n"
                               "bvExecAction \"bvReverseStr \"\"abc\"\" \"\"Reversed\"\"\"\n"
                               "SaveVariables \"" + saved + "\""));
    ProgramRun run = RunVyHost("\"" + script + "\"");
    EXPECT_EQ(run.exitCode, 0u);
    const std::string variables = "Said=a \"quoted\" word\nKept=default\nGone=\nLeft=ab\nReversed=cba\n";
    EXPECT_EQ(run.output, variables);
    std::string savedText = ReadWholeFile(saved);
    savedText.erase(std::remove(savedText.begin(), savedText.end(), '\r'), savedText.end());
    EXPECT_EQ(savedText, variables);
}

TEST(VyHost, HelpPrintsTheUsage)
{
    ProgramRun run = RunVyHost("--help");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.output.rfind("usage: vyhost [--module PATH] SCRIPT", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("--list"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Exit codes:"), std::string::npos) << run.output;
    EXPECT_EQ(run.errors, "");
}

// A line that cannot be run stops the script there, after the variables set
// until then are printed; the message names the script and the line, as the
// command line gave the script, and says what the line had.
TEST(VyHost, ScriptStopsAtALineItCannotRun)
{
    const struct {
        const char* script;
        const char* output;
        const char* message;
    } cases[] = {
        {"SetVar \"A\" \"1\"\nbvNoSuchAction \"x\"\nSetVar \"B\" \"2\"\n", "A=1\n",
         "bad.vys:2: unknown command bvNoSuchAction"},
        {"bvLeftStr \"abcdef\" \"2\"\nSetVar \"B\" \"2\"\n", "", "bad.vys:1: bvLeftStr takes 3 fields, the line has 2"},
        {"\r\n# two lines before\r\nSetVar \"A\" \"1\" \"2\"", "", "bad.vys:3: SetVar takes 2 fields, the line has 3"},
        {"SetVar \"A\" \"1\rSetVar \"B\"", "", "bad.vys:1: cannot read the line: SetVar \"A\" \"1"},
        // a line that an action hands back goes on; the run then ends as failed
        {"bvExecAction \"bvLeftStr \"\"abc\"\"\"\nSetVar \"B\" \"2\"\n", "B=2\n",
         "bad.vys:1: bvLeftStr takes 3 fields, the line has 1 (a line the module played)"},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(WriteWholeFile(folder / "bad.vys", c.script));
        ProgramRun run = RunVyHost("bad.vys", folder.Path());
        EXPECT_EQ(run.exitCode, 1u);
        EXPECT_EQ(run.output, c.output);
        EXPECT_EQ(run.errors, std::string("vyhost: ") + c.message + "\n");
    }
}

// A file that cannot be had is named with the system's reason; a wrong
// command line gets the usage.
TEST(VyHost, FilesItCannotHaveAndWrongCommandLines)
{
    ScratchFolder folder;
    const std::string missingModule = folder / "missing.vyr";
    ASSERT_EQ(LoadLibraryA(missingModule.c_str()), nullptr);
    const std::string moduleReason = SystemMessage(GetLastError());
    const struct {
        std::string arguments;
        std::string errors;
    } cases[] = {
        {"missing.vys", "vyhost: cannot read missing.vys: " + SystemMessage(ERROR_FILE_NOT_FOUND) + "\n"},
        {"\"" + folder.Path() + "\"", "vyhost: cannot read " + folder.Path() + ": " + SystemMessage(ERROR_ACCESS_DENIED) + "\n"},
        {"--module \"" + missingModule + "\" --list", "vyhost: cannot load " + missingModule + ": " + moduleReason + "\n"},
        {"", ""},
        {"a.vys b.vys", ""},
        {"--module", ""},
        {"--lst", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        ProgramRun run = RunVyHost(c.arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 2u);
        EXPECT_EQ(run.output, "");
        if (c.errors.empty())
            EXPECT_EQ(run.errors.rfind("usage: vyhost", 0), 0u) << run.errors;
        else
            EXPECT_EQ(run.errors, c.errors);
    }
}

// The test host program: its catalogue listing and its run of a script file.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "scratch_folder.h"
#include "test_host.h"

namespace {

struct ProgramRun {
    std::string output;  // standard output, with CR LF read as LF
    DWORD exitCode = STILL_ACTIVE;
};

// Runs the test host program with the given arguments.
ProgramRun RunVyHost(const std::string& arguments)
{
    std::string module = TestHost::DefaultModulePath();
    std::string line = "\"" + module.substr(0, module.find_last_of("\\/") + 1) + "vyhost.exe\" " + arguments;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return {};
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &process);
    CloseHandle(writeEnd);
    ProgramRun run;
    if (started) {
        char buffer[4096];
        DWORD read;
        while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read)
            for (DWORD i = 0; i < read; ++i)
                if (buffer[i] != '\r')
                    run.output += buffer[i];
        WaitForSingleObject(process.hProcess, 30000);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(readEnd);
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

TEST(VyHost, ScriptStopsAtALineItCannotRun)
{
    ScratchFolder folder;
    const std::string script = folder / "script.vys";
    ASSERT_TRUE(WriteWholeFile(script, "SetVar \"A\" \"1\"\nbvNoSuchAction \"x\"\nSetVar \"B\" \"2\"\n"));
    ProgramRun run = RunVyHost("\"" + script + "\"");
    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.output, "A=1\n");
}

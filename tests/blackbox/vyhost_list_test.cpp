// The test host program's catalogue listing.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <sstream>
#include <string>

#include "test_host.h"

namespace {

// Runs a program beside this one and gives what it wrote to standard output.
std::string OutputOf(const std::string& commandLine)
{
    // TRUE makes both pipe ends inheritable, as the child can only write to a handle it inherits.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return {};
    // The read end stays with this process, so the child gets no copy of it.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    // CreateProcessA takes a non-const command line, hence the copy.
    std::string line = commandLine;
    BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &startup, &process);
    // This must come before the reading: while a write handle is open here, ReadFile would wait
    // for more and never report the end of the pipe.
    CloseHandle(writeEnd);
    std::string output;
    if (started) {
        char buffer[4096];
        DWORD read;
        while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read)
            output.append(buffer, read);
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(readEnd);
    return output;
}

}  // namespace

TEST(VyHost, ListShowsTwelveCategoriesAndEightyThreeActions)
{
    std::string module = TestHost::DefaultModulePath();
    // Keeps the trailing separator. Without any separator, npos + 1 wraps to 0 and the folder is
    // empty.
    std::string folder = module.substr(0, module.find_last_of("\\/") + 1);
    std::istringstream listing(OutputOf("\"" + folder + "vyhost.exe\" --list"));
    const std::regex actionLine("  [ 0-9][0-9] bv[A-Za-z0-9]+ \\(.*");  // each hint follows on a line of its own
    int categories = 0, actions = 0;
    for (std::string line; std::getline(listing, line);) {
        // getline removes only the line feed. A carriage return left at the end would make
        // regex_match fail, since "." does not match it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != ' ')
            ++categories;
        else if (std::regex_match(line, actionLine))
            ++actions;
    }
    EXPECT_EQ(categories, 12);
    EXPECT_EQ(actions, 83);
}

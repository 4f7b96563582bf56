// vyhost: tries the module without the authoring host.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "system_message.h"
#include "test_host.h"
#include "whole_file.h"

namespace {

const char* KindName(uint8_t kind)
{
    switch (kind) {
    case 1: return "text";
    case 3: return "number";
    case 6: return "variable";
    default: return "?";
    }
}

void ListCatalogue(const TestHost& host)
{
    for (const Registration& entry : host.Registrations()) {
        // Id 0 marks a category; it is printed as a heading over the actions registered after it.
        if (entry.id == 0) {
            std::printf("%s\n", entry.name.c_str());
            continue;
        }
        std::printf("  %2d %s (", entry.id, entry.name.c_str());
        // The loop runs to count, not to the size of kinds, because an action without parameters
        // still carries one kind byte.
        for (int32_t i = 0; i < entry.count; ++i)
            std::printf("%s%s", i ? ", " : "", KindName(entry.kinds[i]));
        std::printf(")\n       %s\n", entry.hint.c_str());
    }
}

const char* const UsageText =
    "usage: vyhost [--module PATH] SCRIPT   run the script, then print every variable as name=value\n"
    "       vyhost [--module PATH] --list   the registered categories and actions\n"
    "       vyhost --help                   this text\n"
    "--module PATH loads another copy of the module than bvSundryR.vyr beside vyhost.exe.\n"
    "Exit codes:\n"
    "  0  every line ran\n"
    "  1  a line could not be run; the message names the script and the line\n"
    "  2  a wrong command line, a script that cannot be read or a module that cannot be loaded\n";

int Usage(FILE* stream, int exitCode)
{
    std::fputs(UsageText, stream);
    return exitCode;
}

// Returns the exit code. The variables are printed even after a failed line, so the state reached
// up to there can be seen.
int RunScriptFile(TestHost& host, const char* path)
{
    const std::optional<std::string> text = ReadFileAtPath(path);
    if (!text) {
        // The error code is fetched before any printing, which could change it.
        const std::string reason = SystemMessage(GetLastError());
        std::fprintf(stderr, "vyhost: cannot read %s: %s\n", path, reason.c_str());
        return 2;
    }
    const bool ran = host.RunScript(path, *text);
    for (const std::string& error : host.Errors())
        std::fprintf(stderr, "vyhost: %s\n", error.c_str());
    for (const auto& [name, value] : host.Variables())
        std::printf("%s=%s\n", name.c_str(), value.c_str());
    // Both tests are needed: a line played by the module can fail and add an error while RunScript
    // still returns true.
    return ran && host.Errors().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return Usage(stdout, 0);
    std::string module = TestHost::DefaultModulePath();
    int arg = 1;
    // The option counts only with a path after it. A lone "--module" stays as the last argument
    // and is turned down below as an unknown option.
    if (arg + 1 < argc && std::strcmp(argv[arg], "--module") == 0) {
        module = argv[arg + 1];
        arg += 2;
    }
    // Anything else that starts like an option is a mistake, not a script.
    const bool listing = arg + 1 == argc && std::strcmp(argv[arg], "--list") == 0;
    // Exactly one argument must be left. The count is tested first, so argv[arg] is not read when
    // nothing follows the module path.
    if (arg + 1 != argc || (!listing && std::strncmp(argv[arg], "--", 2) == 0))
        return Usage(stderr, 2);
    // The command line is settled before the module is loaded, so a mistake in it is reported
    // without touching the module. A load failure arrives here as an exception.
    try {
        TestHost host(module);
        if (listing) {
            ListCatalogue(host);
            return 0;
        }
        return RunScriptFile(host, argv[arg]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vyhost: %s\n", error.what());
        return 2;
    }
}

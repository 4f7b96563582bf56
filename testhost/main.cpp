// vyhost: tries the module without the authoring host.
//
//   vyhost [--module PATH] --list     the registered categories and actions
//   vyhost [--module PATH] SCRIPT     runs a script file, then prints the variables
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>

#include "test_host.h"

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
        if (entry.id == 0) {
            std::printf("%s\n", entry.name.c_str());
            continue;
        }
        std::printf("  %2d %s (", entry.id, entry.name.c_str());
        for (int32_t i = 0; i < entry.count; ++i)
            std::printf("%s%s", i ? ", " : "", KindName(entry.kinds[i]));
        std::printf(")\n       %s\n", entry.hint.c_str());
    }
}

int RunScriptFile(TestHost& host, const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "vyhost: cannot read %s\n", path);
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    bool ok = host.RunScript(text.str());
    for (const std::string& error : host.Errors())
        std::fprintf(stderr, "vyhost: %s\n", error.c_str());
    for (const auto& [name, value] : host.Variables())
        std::printf("%s=%s\n", name.c_str(), value.c_str());
    return ok ? 0 : 1;
}

int Usage()
{
    std::fprintf(stderr, "usage: vyhost [--module PATH] --list | SCRIPT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string module = TestHost::DefaultModulePath();
    int arg = 1;
    if (arg + 1 < argc && std::strcmp(argv[arg], "--module") == 0) {
        module = argv[arg + 1];
        arg += 2;
    }
    if (arg + 1 != argc)
        return Usage();
    try {
        TestHost host(module);
        if (std::strcmp(argv[arg], "--list") == 0) {
            ListCatalogue(host);
            return 0;
        }
        return RunScriptFile(host, argv[arg]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vyhost: %s\n", error.what());
        return 2;
    }
}

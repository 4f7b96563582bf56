// bvShellAbout: shows the shell's About box with the host program's icon.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "actions.h"
#include "failure.h"
#include "holders.h"
#include "module_base.h"

namespace {

// The icon of the host program's own file; null when none can be had.
HICON HostProgramIcon()
{
    char path[MAX_PATH] = "";  // the call may write another file's path here
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    WORD index = 0;
    return ExtractAssociatedIconA(ModuleInstance(), path, &index);
}

// The shell shows the part before "#" in the title bar and the rest as the
// box's first line.  Blocks until the user closes the box.
bool ShowShellAbout(const std::string& title, const std::string& firstLine, const char* otherText)
{
    const IconHandle icon(HostProgramIcon());  // destroyed keeping what the box left, for the report
    const std::string application = title + "#" + firstLine;
    return ShellAboutA(GetActiveWindow(), application.c_str(), otherText, icon.Get()) != 0;
}

}  // namespace

uint8_t ShellAboutActionExec(const char* title, const char* firstLine, const char* otherText,
                             const char* resultVariable)
{
    return ReportSystemOutcome(ShowShellAbout(title, firstLine, otherText), resultVariable);
}

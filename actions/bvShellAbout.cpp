// bvShellAbout: shows the shell's About box with the host program's icon.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "actions.h"
#include "failure.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // this module's own handle

namespace {

// The icon of the host program's own file; null when none can be had.
HICON HostProgramIcon()
{
    char path[MAX_PATH] = "";  // the call may write another file's path here
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    WORD index = 0;
    return ExtractAssociatedIconA(reinterpret_cast<HINSTANCE>(&__ImageBase), path, &index);
}

// The shell shows the part before "#" in the title bar and the rest as the
// box's first line.  Blocks until the user closes the box.
bool ShowShellAbout(const std::string& title, const std::string& firstLine, const char* otherText)
{
    HICON icon = HostProgramIcon();
    const std::string application = title + "#" + firstLine;
    const bool shown = ShellAboutA(GetActiveWindow(), application.c_str(), otherText, icon) != 0;
    if (icon) {
        const DWORD code = GetLastError();  // what the box left, for the report
        DestroyIcon(icon);
        SetLastError(code);
    }
    return shown;
}

}  // namespace

uint8_t ShellAboutActionExec(const char* title, const char* firstLine, const char* otherText,
                             const char* resultVariable)
{
    return ReportSystemOutcome(ShowShellAbout(title, firstLine, otherText), resultVariable);
}

// bvAddShortcut: creates a shell link to a file or folder.
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "actions.h"
#include "com_ref.h"
#include "failure.h"
#include "paths.h"
#include "variables.h"
#include "wide_text.h"

namespace {

// The target's folder: up to its last backslash or colon, without a final
// backslash unless that follows a colon or another backslash (C:\ stays).
std::string WorkingFolder(const std::string& target)
{
    size_t end = target.find_last_of("\\:");
    if (end == std::string::npos)
        return std::string();
    if (target[end] == '\\' && end > 0 && target[end - 1] != ':' && target[end - 1] != '\\')
        return target.substr(0, end);
    return target.substr(0, end + 1);
}

std::string LinkPath(std::string folder, const std::string& name)
{
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder + name + ".lnk";
}

// The setters' results are not looked at; the save's is returned, since a
// save that failed may leave an older link of that name in place.
HRESULT SaveShellLink(const std::string& target, const char* arguments, const char* description,
                      const std::string& linkPath)
{
    ComRef<IUnknown> object;
    ThrowOnComFailure(CoCreateInstance(CLSID_ShellLink, nullptr,
                                       CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                       object.OutSlot()),
                      "cannot create the shell link object");
    ComRef<IShellLinkA> link;
    ThrowOnComFailure(object->QueryInterface(IID_IShellLinkA, link.OutSlot()),
                      "the shell link object has no IShellLinkA");
    ComRef<IPersistFile> file;
    ThrowOnComFailure(object->QueryInterface(IID_IPersistFile, file.OutSlot()),
                      "the shell link object has no IPersistFile");
    link->SetArguments(arguments);
    link->SetDescription(description);
    link->SetShowCmd(SW_SHOWNORMAL);
    link->SetPath(target.c_str());
    link->SetWorkingDirectory(WorkingFolder(target).c_str());
    return file->Save(WideText(linkPath).c_str(), FALSE);
}

}  // namespace

uint8_t AddShortcutActionExec(const char* target, const char* arguments, const char* linkFolder,
                              const char* linkName, const char* description,
                              const char* resultVariable)
{
    if (!PathExists(target))
        return ReportFailure(PathNotExistsMessage(target), resultVariable);
    const std::string linkPath = LinkPath(linkFolder, linkName);
    const HRESULT saved = SaveShellLink(target, arguments, description, linkPath);
    if (FAILED(saved))
        return ReportFailure(ComErrorText(saved), resultVariable);
    if (!FileExists(linkPath))
        return ReportLastError(resultVariable);  // the code the failed look-up left
    SetVariable(resultVariable, TrueText);
    return 1;
}

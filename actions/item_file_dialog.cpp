// The item-based open and save dialogs of Windows 6.0 and later.
#include <windows.h>
#include <shobjidl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com_ref.h"
#include "file_dialog_forms.h"
#include "holders.h"
#include "modal_dialog.h"
#include "wide_text.h"

namespace {

using FilterPair = std::pair<std::wstring, std::wstring>;  // description, pattern

// Descriptions and patterns in turn; a description with no "|" after it is
// dropped, so an odd number of parts loses the last one.
std::vector<FilterPair> FilterPairs(const std::wstring& filter)
{
    std::vector<FilterPair> pairs;
    std::size_t start = 0;
    while (start < filter.size()) {
        const std::size_t bar = filter.find(L'|', start);
        if (bar == std::wstring::npos)
            break;
        std::size_t end = filter.find(L'|', bar + 1);
        if (end == std::wstring::npos)
            end = filter.size();
        pairs.emplace_back(filter.substr(start, bar - start), filter.substr(bar + 1, end - bar - 1));
        start = end + 1;
    }
    return pairs;
}

void SetFileTypes(IFileDialog* dialog, const std::string& filter, int32_t index)
{
    const std::vector<FilterPair> pairs = FilterPairs(WideText(filter));
    if (pairs.empty())
        return;
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const FilterPair& pair : pairs)
        specs.push_back({pair.first.c_str(), pair.second.c_str()});
    dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    dialog->SetFileTypeIndex(static_cast<UINT>(index));
}

// A folder the shell does not accept leaves the dialog's own choice.
void SetFolder(IFileDialog* dialog, const std::string& folder)
{
    ComRef<IShellItem> item;
    if (SUCCEEDED(SHCreateItemFromParsingName(WideText(folder).c_str(), nullptr, IID_IShellItem,
                                              item.OutSlot())))
        dialog->SetFolder(item.Get());
}

void ApplySettings(IFileDialog* dialog, const FileDialogSettings& settings)
{
    if (!settings.defaultExtension.empty())
        dialog->SetDefaultExtension(WideText(settings.defaultExtension).c_str());
    if (!settings.fileName.empty())
        dialog->SetFileName(WideText(settings.fileName).c_str());
    if (!settings.title.empty())
        dialog->SetTitle(WideText(settings.title).c_str());
    if (!settings.initialFolder.empty())
        SetFolder(dialog, settings.initialFolder);
    SetFileTypes(dialog, settings.filter, settings.filterIndex);
    // Replaces the dialog's own defaults rather than adding to them.
    dialog->SetOptions(settings.itemOptions);
    if (settings.forcesPreviewPane) {
        FILEOPENDIALOGOPTIONS options = 0;
        dialog->GetOptions(&options);
        dialog->SetOptions(options | FOS_FORCEPREVIEWPANEON);
    }
}

// The item's name of that form, or nothing when it has none.
std::optional<std::wstring> ItemName(IShellItem* item, SIGDN form)
{
    wchar_t* name = nullptr;
    if (FAILED(item->GetDisplayName(form, &name)))
        return std::nullopt;
    const TaskMemory<wchar_t> held(name);
    return std::wstring(name);
}

// The file-system path, or the display name of an item that has none; an
// empty text when the item gives neither, and nothing for a path that no
// 8-bit text names.
std::optional<std::string> ItemPath(IShellItem* item)
{
    if (const std::optional<std::wstring> path = ItemName(item, SIGDN_FILESYSPATH))
        return AnsiPath(*path);
    const std::optional<std::wstring> displayName = ItemName(item, SIGDN_NORMALDISPLAY);
    return displayName ? AnsiText(*displayName) : std::string();
}

ChosenPaths SingleResult(IFileDialog* dialog)
{
    ComRef<IShellItem> item;
    if (FAILED(dialog->GetResult(reinterpret_cast<IShellItem**>(item.OutSlot()))))
        return {};
    const std::optional<std::string> path = ItemPath(item.Get());
    if (!path)
        return {};
    return {*path};
}

ChosenPaths MultipleResults(IFileOpenDialog* dialog)
{
    ComRef<IShellItemArray> items;
    DWORD count = 0;
    if (FAILED(dialog->GetResults(reinterpret_cast<IShellItemArray**>(items.OutSlot()))) ||
        FAILED(items->GetCount(&count)))
        return {};
    ChosenPaths paths;
    for (DWORD i = 0; i < count; ++i) {
        ComRef<IShellItem> item;
        if (FAILED(items->GetItemAt(i, reinterpret_cast<IShellItem**>(item.OutSlot()))))
            return {};
        const std::optional<std::string> path = ItemPath(item.Get());
        if (!path)
            return {};
        paths.push_back(*path);
    }
    return paths;
}

}  // namespace

ChosenPaths RunItemFileDialog(const FileDialogSettings& settings)
{
    ComRef<IFileDialog> dialog;  // an IFileOpenDialog or an IFileSaveDialog
    const HRESULT created =
        settings.opens ? CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_IFileOpenDialog, dialog.OutSlot())
                       : CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_IFileSaveDialog, dialog.OutSlot());
    if (FAILED(created) || !dialog.Get())
        return {};
    ApplySettings(dialog.Get(), settings);

    ActiveWindowKept active;  // active again at the end, also when the dialog had no owner
    ChosenPaths paths;
    {
        ThreadWindowsDisabled disabled(settings.owner);
        if (SUCCEEDED(dialog->Show(settings.owner)))
            paths = settings.opens && settings.multiSelect
                        ? MultipleResults(static_cast<IFileOpenDialog*>(dialog.Get()))
                        : SingleResult(dialog.Get());
    }
    return paths;
}

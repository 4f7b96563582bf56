// The classic open and save dialogs, for systems before Windows 6.0.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <memory>
#include <string>
#include <vector>

#include "callback_edge.h"
#include "file_dialog_forms.h"
#include "modal_dialog.h"
#include "module_base.h"
#include "picture_preview.h"

namespace {

// Each length is what the dialog is told it may fill; the buffer is made two bytes longer, so 260
// becomes 262 and the list still ends in NULs when the text is full.
constexpr DWORD SingleFileBufferLength = 260;
constexpr DWORD MultiFileBufferLength = 65519;
const char* const PreviewTemplateName = "DLGTEMPLATE";
const char* const PreviewProperty = "bvPicturePreview";

// Systems before Windows 2000 (NT) and Windows Me (9x) know only the record
// without FlagsEx.
bool KnowsExtendedRecord(const OSVERSIONINFOA& version)
{
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT)
        return version.dwMajorVersion >= 5;
    // On the 9x line the minor number decides within version 4: 4.10 fails and 4.90 passes.
    return version.dwMajorVersion > 4 || (version.dwMajorVersion == 4 && version.dwMinorVersion >= 90);
}

// "|" becomes NUL and a second NUL ends the list.
std::vector<char> FilterList(const std::string& filter)
{
    // "Text|*.txt" becomes Text, NUL, *.txt, NUL, NUL; an empty filter gives just the two NULs,
    // which is an empty list.
    std::vector<char> list(filter.begin(), filter.end());
    for (char& c : list)
        if (c == '|')
            c = '\0';
    list.push_back('\0');
    list.push_back('\0');
    return list;
}

// Null lets the dialog fall back to its own title or folder. The pointer borrows from the text,
// which must outlive the dialog call.
const char* TextOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

UINT_PTR ClassicDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window property is the hook's only memory between messages. It is null before
    // WM_INITDIALOG and in dialogs without a preview.
    auto* preview = static_cast<PicturePreview*>(GetPropA(dialog, PreviewProperty));
    switch (message) {
    case WM_INITDIALOG: {
        const auto* record = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        if (!(record->Flags & OFN_EXPLORER)) {
            PlaceOnFirstMonitor(dialog);  // the old-style dialog is the hook's own window
        } else if (record->lCustData) {
            // Later messages do not carry the record, so the pointer moves from lCustData to the
            // window here. The object still belongs to RunClassicFileDialog, which keeps it until
            // the dialog has closed.
            preview = reinterpret_cast<PicturePreview*>(record->lCustData);
            SetPropA(dialog, PreviewProperty, preview);
            preview->Create(dialog);
        }
        return 0;
    }
    case WM_NOTIFY: {
        const auto* notice = reinterpret_cast<const OFNOTIFYA*>(lParam);
        if (notice->hdr.code == CDN_INITDONE) {
            // This notice comes once the system has finished arranging the controls, so the dialog
            // has its final size when it is placed.
            PlaceOnFirstMonitor(GetParent(dialog));  // the visible dialog around the hook's
        } else if (notice->hdr.code == CDN_INCLUDEITEM) {
            // A dialog procedure hands back a notification's result through DWLP_MSGRESULT;
            // returning TRUE alone would not deliver it.
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;  // every item is shown
        } else if (notice->hdr.code == CDN_SELCHANGE && preview) {
            // Starting empty, the buffer gives the preview an empty path if the dialog writes
            // nothing into it.
            char path[MAX_PATH * 2] = "";
            SendMessageA(GetParent(dialog), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
            preview->SelectFile(path);
        }
        return 0;
    }
    case WM_DESTROY:
        RemovePropA(dialog, PreviewProperty);
        return 0;
    default:
        // Zero leaves the message to the dialog's default handling.
        return preview ? preview->HandleMessage(message, wParam, lParam) : 0;
    }
}

// Parts separated by NUL (by a blank in the old-style dialog), ending at an
// empty part.
std::vector<std::string> BufferParts(const std::vector<char>& buffer, bool oldStyle)
{
    // C:\dir, NUL, a.txt, NUL, b.txt, NUL, NUL gives three parts, and so does "C:\DIR A.TXT B.TXT"
    // in the old style. A buffer that starts with NUL gives none.
    std::vector<std::string> parts;
    const char separator = oldStyle ? ' ' : '\0';
    std::size_t start = 0;
    while (start < buffer.size()) {
        std::size_t end = start;
        while (end < buffer.size() && buffer[end] != separator && buffer[end] != '\0')
            ++end;
        if (end == start)
            break;
        parts.emplace_back(&buffer[start], end - start);
        if (end == buffer.size() || (oldStyle && buffer[end] == '\0'))
            break;  // the old-style list ends at its NUL
        start = end + 1;
    }
    return parts;
}

bool IsFullPath(const std::string& name)
{
    // A leading backslash covers network paths as well. A bare "C:\" has just three characters and
    // does not count, while "C:\a" does.
    return (!name.empty() && name[0] == '\\') || (name.size() > 3 && name[1] == ':' && name[2] == '\\');
}

// One part is the chosen file; more are a folder and the names in it.
ChosenPaths MultipleChoice(const std::vector<char>& buffer, bool oldStyle)
{
    const std::vector<std::string> parts = BufferParts(buffer, oldStyle);
    if (parts.size() <= 1)
        return parts;
    std::string folder = parts.front();
    // A root such as "C:\" already ends in a backslash and must not get a second one. BufferParts
    // yields no empty part, so there is a last character to look at.
    if (folder.back() != '\\')
        folder += '\\';
    ChosenPaths paths;
    for (std::size_t i = 1; i < parts.size(); ++i)
        paths.push_back(IsFullPath(parts[i]) ? parts[i] : folder + parts[i]);
    return paths;
}

}  // namespace

std::string FileExtension(const std::string& name)
{
    // Searching for all three characters at once makes a dot in a folder name lose to the later
    // backslash: "a.b\c" gives nothing, "x.tar.gz" gives "gz".
    const std::size_t dot = name.find_last_of(".\\:");
    return dot != std::string::npos && name[dot] == '.' ? name.substr(dot + 1) : std::string();
}

ChosenPaths RunClassicFileDialog(const FileDialogSettings& settings, const OSVERSIONINFOA& version)
{
    const DWORD fileLength = settings.multiSelect ? MultiFileBufferLength : SingleFileBufferLength;
    std::vector<char> file(fileLength + 2, '\0');
    // copy writes no terminator and cuts a longer name at fileLength; the zero-filled buffer
    // supplies the NUL.
    settings.fileName.copy(file.data(), fileLength);
    std::vector<char> filter = FilterList(settings.filter);
    // In the old style an empty default extension is taken from the proposed name, so "a.txt"
    // gives "txt".
    const std::string defaultExtension =
        settings.defaultExtension.empty() && settings.oldStyle ? FileExtension(settings.fileName)
                                                               : settings.defaultExtension;
    std::unique_ptr<PicturePreview> preview;

    // The record only borrows pointers to the buffers, texts and preview above, so these must stay
    // alive and unmoved until the dialog returns.
    OPENFILENAMEA record = {};
    record.lStructSize = KnowsExtendedRecord(version) ? sizeof record : OPENFILENAME_SIZE_VERSION_400A;
    record.hInstance = ModuleInstance();
    record.lpstrFilter = filter.data();
    record.nFilterIndex = static_cast<DWORD>(settings.filterIndex);
    record.lpstrFile = file.data();
    record.nMaxFile = fileLength;
    record.lpstrInitialDir = TextOrNull(settings.initialFolder);
    record.lpstrTitle = TextOrNull(settings.title);
    record.lpstrDefExt = TextOrNull(defaultExtension);
    record.Flags = OFN_ENABLEHOOK | settings.classicFlags | (settings.oldStyle ? 0 : OFN_EXPLORER);
    // With OFN_EXPLORER a template adds a child area to the dialog; without it the template would
    // replace the whole dialog, so the old style goes without a preview.
    if (settings.picturePreview && !settings.oldStyle) {
        record.Flags |= OFN_ENABLETEMPLATE;
        record.lpTemplateName = PreviewTemplateName;
        preview = std::make_unique<PicturePreview>();
        record.lCustData = reinterpret_cast<LPARAM>(preview.get());
    }
    // FlagsEx lies past the end of the shorter record, so it counts only when the full size was
    // declared.
    if (record.lStructSize == sizeof record)
        record.FlagsEx = settings.classicFlagsEx;
    record.lpfnHook = CallbackEdge<ClassicDialogHook>;

    BOOL chosen;
    {
        // The inner block ends the modal scope as soon as the dialog closes, before the result is
        // read.
        ModalScope modal;
        chosen = settings.opens ? GetOpenFileNameA(&record) : GetSaveFileNameA(&record);
    }
    // Cancelling and a failed dialog look alike here: both give an empty list.
    if (!chosen)
        return {};
    if (settings.multiSelect)
        return MultipleChoice(file, settings.oldStyle);
    return {std::string(file.data())};
}

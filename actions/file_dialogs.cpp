/*
 * Shows an open or save dialog for files or pictures and stores the chosen paths in variables.
 * RunFileDialogAction turns the text parameters into one settings record, picks the dialog form by
 * the system's major version and writes out the result. Option words are looked up through a table
 * that says which actions heed a word and which flags it sets. The flags for both forms are filled
 * in before the form is chosen, so each form reads just its own.
 */
#include "file_dialogs.h"

#include <windows.h>
#include <commdlg.h>
#include <shobjidl.h>

#include <string>

#include "double_byte.h"
#include "failure.h"
#include "file_dialog_forms.h"
#include "system_version.h"
#include "variables.h"
#include "whole_number.h"
#include "wide_text.h"

namespace {

// The members of the family, as bits, for the option words each searches.
constexpr unsigned OpenFileBit = 1, SaveFileBit = 2, OpenImageBit = 4, SaveImageBit = 8;
constexpr unsigned OpenBits = OpenFileBit | OpenImageBit;
constexpr unsigned SaveBits = SaveFileBit | SaveImageBit;
constexpr unsigned AllBits = OpenBits | SaveBits;

unsigned ActionBit(FileDialogAction action)
{
    switch (action) {
    case FileDialogAction::OpenFile: return OpenFileBit;
    case FileDialogAction::SaveFile: return SaveFileBit;
    case FileDialogAction::OpenImage: return OpenImageBit;
    case FileDialogAction::SaveImage: return SaveImageBit;
    }
    // For a value outside the enumeration no bit is set, so no option word would apply.
    return 0;
}

// An option word, the family members that search for it, and its flag in
// each form of the dialog.
struct FileDialogOption {
    const wchar_t* word;
    // Tested against the single bit of the running action; a word without that bit is ignored even
    // when the text contains it.
    unsigned searchedBy;  // action bits
    DWORD classicFlag;
    DWORD classicFlagEx;
    DWORD itemFlag;       // 0 where the item-based dialog has none
};

// AddOptionFlags recognizes this entry by its address, not its letters, so the table must use this
// very pointer and not a second literal.
const wchar_t* const OldStyleWord = L"ofOldStyleDialog";  // leaves out OFN_EXPLORER

// Searched in this order.
const FileDialogOption FileDialogOptions[] = {
    {L"ofOverwritePrompt", SaveBits, OFN_OVERWRITEPROMPT, 0, FOS_OVERWRITEPROMPT},
    {L"ofNoChangeDir", AllBits, OFN_NOCHANGEDIR, 0, FOS_NOCHANGEDIR},
    {L"ofNoValidate", AllBits, OFN_NOVALIDATE, 0, FOS_NOVALIDATE},
    {L"ofAllowMultiSelect", OpenBits, OFN_ALLOWMULTISELECT, 0, FOS_ALLOWMULTISELECT},
    {L"ofPathMustExist", OpenBits, OFN_PATHMUSTEXIST, 0, FOS_PATHMUSTEXIST},
    {L"ofFileMustExist", OpenBits, OFN_FILEMUSTEXIST, 0, FOS_FILEMUSTEXIST},
    {L"ofCreatePrompt", OpenBits, OFN_CREATEPROMPT, 0, FOS_CREATEPROMPT},
    {L"ofShareAware", AllBits, OFN_SHAREAWARE, 0, FOS_SHAREAWARE},
    {L"ofNoReadOnlyReturn", AllBits, OFN_NOREADONLYRETURN, 0, FOS_NOREADONLYRETURN},
    {L"ofNoTestFileCreate", AllBits, OFN_NOTESTFILECREATE, 0, FOS_NOTESTFILECREATE},
    {L"ofNoNetworkButton", AllBits, OFN_NONETWORKBUTTON, 0, 0},
    {L"ofNoLongNames", AllBits, OFN_NOLONGNAMES, 0, 0},
    {OldStyleWord, AllBits, 0, 0, 0},
    {L"ofNoDereferenceLinks", AllBits, OFN_NODEREFERENCELINKS, 0, FOS_NODEREFERENCELINKS},
    {L"ofEnableIncludeNotify", OpenFileBit, OFN_ENABLEINCLUDENOTIFY, 0, 0},
    {L"ofEnableSizing", OpenImageBit | SaveBits, OFN_ENABLESIZING, 0, 0},
    {L"ofDontAddToRecent", AllBits, OFN_DONTADDTORECENT, 0, FOS_DONTADDTORECENT},
    {L"ofForceShowHidden", AllBits, OFN_FORCESHOWHIDDEN, 0, FOS_FORCESHOWHIDDEN},
    {L"ofExNoPlacesBar", AllBits, 0, OFN_EX_NOPLACESBAR, FOS_HIDEPINNEDPLACES},
};

void AddOptionFlags(const std::string& options, unsigned actionBit, FileDialogSettings& settings)
{
    const std::wstring text = WideText(options);
    // This flag is set whatever the options say. The item-based flags have no such base and start
    // at zero.
    settings.classicFlags = OFN_HIDEREADONLY;
    for (const FileDialogOption& option : FileDialogOptions) {
        // A plain, case-sensitive search: words may stand in any order with anything between them,
        // and a word inside a longer one also counts. "ofFileMustExist" changes nothing for a save
        // dialog, as its entry lists only the open actions.
        if (!(option.searchedBy & actionBit) || text.find(option.word) == std::wstring::npos)
            continue;
        settings.classicFlags |= option.classicFlag;
        settings.classicFlagsEx |= option.classicFlagEx;
        settings.itemOptions |= option.itemFlag;
        if (option.word == OldStyleWord)
            settings.oldStyle = true;
    }
    // Only the open actions search for the word behind this flag, so a save dialog never gets
    // multiple selection.
    settings.multiSelect = (settings.classicFlags & OFN_ALLOWMULTISELECT) != 0;
}

// One final backslash goes, unless it follows a colon (C:\ keeps it) or is
// the second byte of a double-byte character.
std::string InitialFolder(std::string folder)
{
    // For an empty folder this wraps to a huge index, so the size test must come first in the
    // condition. "C:\dir\" becomes "C:\dir", while "C:\" and a lone "\" stay as they are.
    const std::size_t last = folder.size() - 1;
    if (folder.size() > 1 && folder[last] == '\\' && folder[last - 1] != ':' &&
        !AnsiCharacters().IsSecondByte(folder, last))
        folder.erase(last);
    return folder;
}

FileDialogSettings SettingsFor(FileDialogAction action, const FileDialogParameters& parameters)
{
    FileDialogSettings settings;
    settings.opens = action == FileDialogAction::OpenFile || action == FileDialogAction::OpenImage;
    settings.picturePreview = action == FileDialogAction::OpenImage || action == FileDialogAction::SaveImage;
    settings.forcesPreviewPane = action == FileDialogAction::OpenImage;
    // Saving a picture is the one action without an owner window; the others take the calling
    // thread's active window, which may be null.
    settings.owner = action == FileDialogAction::SaveImage ? nullptr : GetActiveWindow();
    settings.fileName = parameters.fileName;
    settings.defaultExtension = parameters.defaultExtension;
    settings.filter = parameters.filter;
    // A text that is no whole number selects the first filter.
    settings.filterIndex = WholeNumberOr(parameters.filterIndex, 1);
    settings.initialFolder = InitialFolder(parameters.initialFolder);
    settings.title = parameters.title;
    AddOptionFlags(parameters.options, ActionBit(action), settings);
    return settings;
}

void WriteResults(const FileDialogSettings& settings, const ChosenPaths& paths, const std::string& result)
{
    // An empty list means that nothing was chosen, and the plain variable then says so, even with
    // multiple selection.
    if (paths.empty()) {
        SetVariable(result, FalseText);
    } else if (settings.multiSelect) {
        // The setting decides here, not the number of paths: a single file chosen with multiple
        // selection still goes to index 0, and the plain variable is not written.
        for (std::size_t i = 0; i < paths.size(); ++i)
            SetIndexedVariable(static_cast<int32_t>(i), result, paths[i]);
    } else {
        SetVariable(result, paths.front());
    }
}

}  // namespace

uint8_t RunFileDialogAction(FileDialogAction action, const FileDialogParameters& parameters)
{
    const FileDialogSettings settings = SettingsFor(action, parameters);
    // The version is also handed to the classic form, which needs it to choose the size of its
    // record.
    const OSVERSIONINFOA version = SystemVersion();
    const ChosenPaths paths = version.dwMajorVersion >= 6 ? RunItemFileDialog(settings)
                                                          : RunClassicFileDialog(settings, version);
    WriteResults(settings, paths, parameters.resultVariable);
    // Cancelling counts as success too; the caller learns of it from the result variable alone.
    return 1;
}

// The two forms of the open and save dialogs: the item-based one of Windows
// 6.0 and later and the classic one before it, both filled from one set of
// settings.
#ifndef BV_FILE_DIALOG_FORMS_H
#define BV_FILE_DIALOG_FORMS_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct FileDialogSettings {
    bool opens = true;               // an open dialog, else a save dialog
    bool picturePreview = false;     // classic: the preview area; item-based: see forcesPreviewPane
    bool forcesPreviewPane = false;  // item-based: the system's preview pane forced on
    HWND owner = nullptr;            // item-based only; the classic dialog has none
    std::string fileName, defaultExtension, filter, initialFolder, title;
    int32_t filterIndex = 1;
    bool multiSelect = false;        // an open dialog given "ofAllowMultiSelect"
    bool oldStyle = false;           // classic: no OFN_EXPLORER
    DWORD classicFlags = 0;          // OFN_HIDEREADONLY and the option words' flags
    DWORD classicFlagsEx = 0;
    DWORD itemOptions = 0;           // exactly the option words' FOS_ flags
};

// The chosen full paths, the first one first; none when cancelled.
using ChosenPaths = std::vector<std::string>;

// The name's extension without its dot: what follows the last "." after the
// last "\" or ":"; empty when there is none.
std::string FileExtension(const std::string& name);

ChosenPaths RunItemFileDialog(const FileDialogSettings& settings);
ChosenPaths RunClassicFileDialog(const FileDialogSettings& settings, const OSVERSIONINFOA& version);

#endif

// The open and save dialog actions' common work: the four actions differ
// only in the member of the family they name.
#ifndef BV_FILE_DIALOGS_H
#define BV_FILE_DIALOGS_H

#include <cstdint>

enum class FileDialogAction { OpenFile, SaveFile, OpenImage, SaveImage };

// The eight parameter texts, in registration order.
struct FileDialogParameters {
    const char* fileName;
    const char* defaultExtension;
    const char* filter;            // descriptions and patterns in turn, "|" between
    const char* filterIndex;       // 1-based; not a whole number selects the first
    const char* initialFolder;
    const char* title;
    const char* options;           // option words such as "ofAllowMultiSelect"
    const char* resultVariable;    // or the base name of the multi-select results
};

// Shows the dialog and writes the chosen path, the chosen paths or "False";
// returns 1.
uint8_t RunFileDialogAction(FileDialogAction action, const FileDialogParameters& parameters);

#endif

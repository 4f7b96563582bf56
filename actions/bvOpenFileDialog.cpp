// bvOpenFileDialog: the system's dialog that opens one or more files.
#include "actions.h"
#include "file_dialogs.h"

// Packs the action's eight texts into one record and leaves the dialog and its result to the
// shared file dialog code, told to open rather than save.
uint8_t OpenFileDialogActionExec(const char* fileName, const char* defaultExtension,
                                 const char* filter, const char* filterIndex,
                                 const char* initialFolder, const char* title, const char* options,
                                 const char* resultVariable)
{
    // The fields are filled by position.
    const FileDialogParameters parameters = {fileName, defaultExtension, filter, filterIndex,
                                             initialFolder, title, options, resultVariable};
    return RunFileDialogAction(FileDialogAction::OpenFile, parameters);
}

// What the host must receive at registration, entry by entry and in order: the
// category headers and every action with its id, name, parameter kinds and
// hint, written out here on their own so that the test does not take the
// module's table on trust.
#ifndef CATALOGUE_H
#define CATALOGUE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "test_host.h"

// Keeps the expected registration as one literal table and compares a recorded registration with
// it field by field. ExpectedCatalogue builds the table and lends it out by reference;
// ExpectCatalogue walks it in step with the received list, so an entry in the wrong place fails
// just as a wrong text does. Headers and actions share one entry type: a header has id 0, no kinds
// and an empty hint. A new action therefore needs its row at the exact position where the module
// registers it.
struct ExpectedEntry {
    int32_t id;  // 0 for a category header
    // The category title for a header, the action name otherwise. It points to a string literal,
    // so it stays valid for the whole run and copying an entry copies no text.
    const char* name;
    // One byte per parameter in call order, so the size is also the parameter count. For bvMidStr
    // {1, 3, 3, 6} stands for a text, two numbers and the result variable: count 4, last index 3.
    // Where a 6 occurs it stands at the end, and bvColorDialog and bvSystemDrives end in two of
    // them.
    std::vector<uint8_t> kinds;  // 1 text, 3 number, 6 result variable; empty without parameters
    // Matched to the last character, and the string table test reads this field too. A change of
    // wording has to be made here and in the module's resources together, or both tests fail.
    const char* hint;
};

// Being inline, the function can sit in a header that several test files include without a clash
// of definitions, and the static inside it is still a single object for the whole program.
inline const std::vector<ExpectedEntry>& ExpectedCatalogue()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The ids run from 1 to 83 without a gap across the categories, and 12 headers
    // stand between them, which makes 95 entries. The headers shift the position against the id:
    // bvRestart has id 45 but index 49, because five headers come before it and the index starts
    // at 0.
    static const std::vector<ExpectedEntry> entries = {
        {0, "Strings", {}, ""},
        {1, "bvStartsStr", {1, 1, 6}, "Find if a text begin with another text."},
        {2, "bvEndsStr", {1, 1, 6}, "Find if a text end with another text."},
        {3, "bvQuotedStr", {1, 1, 6}, "Returns the given string as a quoted string."},
        {4, "bvDequotedStr", {1, 1, 6}, "Returns the given string as a dequoted string."},
        {5, "bvDupeStr", {1, 3, 6}, "Return N copies of the given string."},
        {6, "bvReverseStr", {1, 6}, "Simply reverses the given string."},
        {7, "bvLeftStr", {1, 3, 6}, "Return certain chars begining from the left of a string."},
        {8, "bvRightStr", {1, 3, 6}, "Return certain chars begining from the right of a string."},
        {9, "bvMidStr", {1, 3, 3, 6}, "Return certain chars begining from some start to some count of a string."},
        {10, "bvTrimStr", {1, 6}, "Trims leading and trailing spaces and control characters from the given string."},
        {11, "bvTrimLeftStr", {1, 6}, "Trims leading and trailing spaces and control characters from left of the given string."},
        {12, "bvTrimRightStr", {1, 6}, "Trims leading and trailing spaces and control characters from right of the given string."},
        {13, "bvGUIDStr", {6}, "Get a new Global Unique Identifier string."},
        {14, "bvRandomFromStr", {1, 6}, "Get a random string from various values separated by the \"|\" char."},
        {15, "bvIfThenStr", {1, 1, 1, 6}, "Check a value and set the result variable to one string when its true or another string when its false."},
        {16, "bvIfAppendStr", {1, 1, 6}, "Append a string to another if this last not contain yet the append string at the end."},
        {17, "bvIfPrependStr", {1, 1, 6}, "Prepend a string to another if this last not contain yet the prepend string at the begin."},

        {0, "Publication", {}, ""},
        {18, "bvSetVar", {1, 1, 1}, "Enhance the native SetVar Vellumry action."},
        {19, "bvHideCursor", {}, "Just hide the mouse cursor."},
        {20, "bvShowCursor", {}, "Just show the mouse cursor (when previously has been hidden)."},
        {21, "bvExecAction", {1}, "Execute one Vellumry action from a string prototype."},
        {22, "bvExecActions", {1}, "Execute one Vellumry actions from a file containin string prototypes (one per line)."},
        {23, "bvAddShortcut", {1, 1, 1, 1, 1, 6}, "Add a Windows shell link or shorcut to any folder or file."},
        {24, "bvClearVariables", {1}, "Clear one or more than one (even all) Vellumry publication variables, also previously defined variables."},
        {25, "bvSaveVariables", {1, 1}, "Save one or more than one (even all) Vellumry publication variables to a file."},
        {26, "bvHidePublication", {}, "Hide the publication main window itself and from the Windows Taskbar."},
        {27, "bvShowPublication", {}, "Show the publication main window itself and in the Windows Taskbar."},
        {28, "bvHideFromTaskbar", {}, "Hide the publication button from the Windows Taskbar."},
        {29, "bvShowOnTaskbar", {}, "Show the publication button from the Windows Taskbar."},

        {0, "Publication Help", {}, ""},
        {30, "bvOpenHelpToc", {1, 6}, "Open a CHM help file within the help TOC."},
        {31, "bvOpenHelpIndex", {1, 1, 6}, "Open a CHM help file within the help index."},
        {32, "bvOpenHelpSearch", {1, 6}, "Open a CHM help file within the help search."},
        {33, "bvOpenHelpTheme", {1, 1, 6}, "Open a CHM help file within the a specific theme."},
        {34, "bvCloseHelpFile", {1, 6}, "Close a previously openned CHM help file."},

        {0, "Dialogs", {}, ""},
        {35, "bvFontDialog", {1, 6}, "Show the standard Windows dialog to choose a font and store in the result variable the choosed font in a Vellumry reusable format."},
        {36, "bvColorDialog", {1, 1, 6, 6}, "Show the standard Windows dialog to choose a color and store in the result variable the choosed color in a Vellumry reusable format (RGB)."},
        {37, "bvOpenFileDialog", {1, 1, 1, 3, 1, 1, 1, 6}, "Show the standard Windows dialog to allow the user to select one or more files."},
        {38, "bvSaveFileDialog", {1, 1, 1, 3, 1, 1, 1, 6}, "Show the standard Windows dialog to allow the user to select a file place."},
        {39, "bvOpenImageDialog", {1, 1, 1, 3, 1, 1, 1, 6}, "Show the standard Windows dialog to allow the user to select one or more image files."},
        {40, "bvSaveImageDialog", {1, 1, 1, 3, 1, 1, 1, 6}, "Show the standard Windows dialog to allow the user to select a image file place."},

        {0, "System", {}, ""},
        {41, "bvShellAbout", {1, 1, 1, 6}, "Show the default Windows shell about dialog."},
        {42, "bvLogOff", {1, 6}, "Shuts down all processes running in the logon session. Then it logs the user off."},
        {43, "bvPowerOff", {1, 6}, "Shuts down the system and turns off the power. The system must support the power-off feature."},
        {44, "bvReboot", {1, 6}, "Shuts down the system and then restarts the system."},
        {45, "bvRestart", {1, 6}, "Shuts down the system and then restarts it, as well as any applications that have been registered for restart."},
        {46, "bvShutdown", {1, 6}, "Shuts down the system to a point at which it is safe to turn off the power. All file buffers have been flushed to disk, and all running processes have stopped."},
        {47, "bvSuspend", {6}, "Suspends the system by shutting power down. The system enters in a suspend (sleep) state."},
        {48, "bvHibernate", {6}, "Suspends the system by shutting power down. The system enters in a hibernate state."},
        {49, "bvCanSuspend", {6}, "Find if the system can be suspend or not."},
        {50, "bvCanPowerOff", {6}, "Find if the system can be power off or not."},
        {51, "bvCanHibernate", {6}, "Find if the system can be hibernate or not."},
        {52, "bvErrorMessage", {3, 6}, "Retrieve a system error message from their code number."},
        {53, "bvDisableSleep", {6}, "Disable Windows to enter on sleep mode."},
        {54, "bvEnableSleep", {6}, "Enable Windows to enter on sleep mode."},

        {0, "Graphics", {}, ""},
        {55, "bvActiveShot", {1, 6}, "Take a bitmap shot of the currently active window."},
        {56, "bvHandleShot", {1, 3, 6}, "Take a bitmap shot of a window by the specified window handle."},
        {57, "bvScreenShot", {1, 6}, "Take a bitmap shot of the entirely screen."},

        {0, "Monitor", {}, ""},
        {58, "bvMonitorOff", {6}, "Sets the state of the display to low power."},
        {59, "bvMonitorOn", {6}, "Sets the state of the display to powering on."},

        {0, "Files", {}, ""},
        {60, "bvWipeFile", {1, 3, 6}, "Wipe a file writing random data the times you want and then deleting it from the file system."},
        {61, "bvFileSize", {1, 6}, "Retrieve the size (in bytes) of an existing file."},
        {62, "bvDriveType", {1, 6}, "Determine the type of a system drive unit."},
        {63, "bvFileOperation", {1, 1, 1, 1, 1, 6}, "Perform a file operation on the system. Copy, move, rename or delete one or more files or directories."},
        {64, "bvTempFilePath", {1, 6}, "Get a unique temporal file path with or without some specific extension."},
        {65, "bvSystemDrives", {1, 6, 6}, "Get certain types or all availables system drives units."},
        {66, "bvFileLongPath", {1, 6}, "Converts the specified path to its long form."},
        {67, "bvFileShortPath", {1, 6}, "Retrieves the short path form of the specified path."},
        {68, "bvFileTypeName", {1, 6}, "Get the Windows localized type name of a file, folder or drive."},
        {69, "bvFileSystem", {1, 6}, "Find the file system type used for a file, folder or drive."},
        {70, "bvFileDate", {1, 1, 6}, "Get the created, modified and last accessed formated date of a file."},

        {0, "Directories", {}, ""},
        {71, "bvParentDir", {1, 6}, "Get the parent directory of a file or another directory."},
        {72, "bvDirIsEmpty", {1, 6}, "Find if a directory is empty (contain something) or not."},

        {0, "Internet", {}, ""},
        {73, "bvIsHostAlive", {1, 3, 6}, "Find if a host is alive and the milliseconds of their ping response."},
        {74, "bvUrlEncode", {1, 6}, "Encode a string to be use safely on an URL."},
        {75, "bvUrlDecode", {1, 6}, "Decode a previously encoded URL string."},
        {76, "bvBase64EncodeStr", {1, 6}, "Retrieve the Base 64 encode of a string."},
        {77, "bvBase64DecodeStr", {1, 6}, "Decode a Base 64 string into another."},
        {78, "bvBase64EncodeFile", {1, 6}, "Retrieve the Base 64 encode of a file."},
        {79, "bvBase64DecodeFile", {1, 1, 6}, "Decode a Base 64 string into a file."},

        {0, "Windows", {}, ""},
        {80, "bvHideAppCaption", {3, 6}, "Hide the caption of an application based on their main window handle."},
        {81, "bvShowAppCaption", {3, 6}, "Show the caption of an application based on their main window handle."},

        {0, "Date and time", {}, ""},
        {82, "bvIsValidDate", {3, 3, 3, 6}, "Find if the specified year, month and day configuring a valid date."},
        {83, "bvIsValidTime", {3, 3, 3, 6}, "Find if the specified hour, minute and second configuring a valid time."},
    };
    return entries;
}

// Checks every received entry against the catalogue, in order.  Without
// parameters the kinds are one placeholder byte 0 with last index 0; with one
// parameter the last index is 0 too, so only the count tells them apart.
inline void ExpectCatalogue(const std::vector<Registration>& received)
{
    const std::vector<ExpectedEntry>& expected = ExpectedCatalogue();
    // A fatal check, because the loop indexes the received list with positions of the expected one
    // and a shorter list would be read past its end. It leaves only this function, not the test
    // that called it, and after a mismatch no single entry is compared, so the two sizes are all
    // the report shows.
    ASSERT_EQ(received.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const ExpectedEntry& want = expected[i];
        const Registration& got = received[i];
        // Lives for one turn of the loop and is added to each failure inside it, since the checks
        // below would otherwise not say which row they concern. The number is the position in the
        // table, headers included: the row of bvSetVar, id 18, is reported as "entry 19,
        // bvSetVar".
        SCOPED_TRACE("entry " + std::to_string(i) + ", " + want.name);
        // Signed on purpose: for an entry without parameters the count - 1 below has to become -1.
        // In the unsigned type of size() it would wrap to a huge value, and std::max would then
        // choose that instead of 0.
        int32_t count = static_cast<int32_t>(want.kinds.size());
        // From here on the checks are not fatal, so one run reports every field that differs in an
        // entry and goes on to the next entry.
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.hint, want.hint);
        EXPECT_EQ(got.count, count);
        // Four kinds give index 3 and a single kind gives 0. An empty list gives max(-1, 0), which
        // is 0 as well.
        EXPECT_EQ(got.lastKindIndex, std::max(count - 1, 0));
        // Vectors compare by length and content, so a surplus or missing kind byte fails even when
        // the count above is right. For bvHideCursor the expected value is the one-element list
        // {0}, not an empty one.
        EXPECT_EQ(got.kinds, count ? want.kinds : std::vector<uint8_t>{0});
    }
}

#endif

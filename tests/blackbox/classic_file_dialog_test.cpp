// The four file dialog actions on the classic dialogs of systems before
// Windows 6.0: the module is made to see an older version, and a recording
// stand-in for GetOpenFileNameA and GetSaveFileNameA shows what the dialog
// receives and answers as the user would; the real classic dialog last.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_watcher.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "test_host.h"

namespace {

// Runs the file dialog actions against fake system functions and checks the record they pass and
// the variables they set. The fakes are plain functions without a context argument, so they share
// state through globals: the reported version values steer FakeGetVersionEx, while fake keeps what
// Record saw and supplies the answer. A test sets these first, calls RunFaked, which patches the
// module's imports around one action, and then reads fake and the host's variables. The last tests
// patch only the version and drive the real dialog through a DialogWatcher.
DWORD reportedPlatform = VER_PLATFORM_WIN32_NT, reportedMajor = 5, reportedMinor = 1;

// Fills in just the numeric version fields and leaves the size and the service pack text as the
// caller set them. The build number stays 2600 whichever version a test reports.
BOOL WINAPI FakeGetVersionEx(OSVERSIONINFOA* version)
{
    version->dwMajorVersion = reportedMajor;
    version->dwMinorVersion = reportedMinor;
    version->dwBuildNumber = 2600;
    version->dwPlatformId = reportedPlatform;
    return TRUE;
}

// A NUL-separated list up to its double NUL, with "|" for each NUL inside.
std::string ListText(const char* list)
{
    // The list "A", NUL, "B", NUL, NUL becomes "A|B|". A null pointer gives "(null)" and an empty
    // list gives "", so the two can be told apart. Without the second NUL the loop would run past
    // the end.
    std::string text;
    if (!list)
        return "(null)";
    while (*list) {
        text += list;
        list += std::strlen(list) + 1;
        text += '|';
    }
    return text;
}

// Constructing a std::string from a null pointer is undefined, and the tests need to tell a null
// member from an empty text.
std::string TextOrNull(const char* text) { return text ? text : "(null)"; }

// The copied record holds only pointers to the action's texts, which need not outlive the call.
// That is why the texts are copied into strings here while the dialog call is still running.
struct FakeClassicDialog {
    std::string function;
    OPENFILENAMEA record = {};
    std::string filter, initialFolder, title, defaultExtension, fileName;
    bool templateIsPreview = false;
    // FALSE is what the real functions return when the user cancels, so a test that sets nothing
    // plays a cancelled dialog.
    BOOL answer = FALSE;
    std::string answerBuffer;  // written into the file buffer, NULs included
};
FakeClassicDialog fake;

// Stands in for both dialog functions, with the name passed in to show which one was called. The
// proposed file name has to be read before the answer is written, because both use the same
// buffer.
BOOL Record(const char* function, OPENFILENAMEA* record)
{
    fake.function = function;
    fake.record = *record;
    fake.filter = ListText(record->lpstrFilter);
    fake.initialFolder = TextOrNull(record->lpstrInitialDir);
    fake.title = TextOrNull(record->lpstrTitle);
    fake.defaultExtension = TextOrNull(record->lpstrDefExt);
    fake.fileName = record->lpstrFile;
    // The order of the tests matters: the template name may be read as text only once the flag is
    // set and it is known not to be an integer resource id. The final lookup shows that the named
    // dialog exists in the module given by hInstance.
    fake.templateIsPreview = (record->Flags & OFN_ENABLETEMPLATE) && !IS_INTRESOURCE(record->lpTemplateName) &&
                             std::string(record->lpTemplateName) == "DLGTEMPLATE" &&
                             FindResourceA(record->hInstance, record->lpTemplateName, RT_DIALOG);
    // std::string::copy writes at most nMaxFile characters and adds no terminator, so an answer
    // has to bring its own NULs.
    if (fake.answer)
        fake.answerBuffer.copy(record->lpstrFile, record->nMaxFile);
    return fake.answer;
}
BOOL WINAPI FakeGetOpenFileName(OPENFILENAMEA* record) { return Record("GetOpenFileNameA", record); }
BOOL WINAPI FakeGetSaveFileName(OPENFILENAMEA* record) { return Record("GetSaveFileNameA", record); }

// The members follow the parameter order of the four actions, which lets a test fill them by
// position. The index is passed as text too, and its default of 1 means the first filter.
struct Arguments {
    std::string fileName, extension, filter, index = "1", folder, title, options;
};

class ClassicFileDialog : public ::testing::Test {
protected:
    // The globals outlive a single test, so an answer or version left by the previous one would
    // otherwise carry over.
    void SetUp() override
    {
        fake = FakeClassicDialog();
        reportedPlatform = VER_PLATFORM_WIN32_NT;
        reportedMajor = 5;
        reportedMinor = 1;
    }

    // The three patches are local objects, so they cover this one run. The result variable is
    // named Result in each run, the name that the tests read back.
    uint32_t RunFaked(const char* action, const Arguments& a)
    {
        ImportPatch version(host.Module(), "kernel32.dll", "GetVersionExA", reinterpret_cast<void*>(FakeGetVersionEx));
        ImportPatch open(host.Module(), "comdlg32.dll", "GetOpenFileNameA",
                         reinterpret_cast<void*>(FakeGetOpenFileName));
        ImportPatch save(host.Module(), "comdlg32.dll", "GetSaveFileNameA",
                         reinterpret_cast<void*>(FakeGetSaveFileName));
        return host.Run(action, {a.fileName, a.extension, a.filter, a.index, a.folder, a.title, a.options, "Result"});
    }

    TestHost host;
};

TEST_F(ClassicFileDialog, RecordOfEachAction)
{
    const DWORD plain = OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_EXPLORER;
    struct Case {
        const char* action;
        const char* function;
        DWORD flags;
    } cases[] = {
        {"bvOpenFileDialog", "GetOpenFileNameA", plain},
        {"bvSaveFileDialog", "GetSaveFileNameA", plain},
        {"bvOpenImageDialog", "GetOpenFileNameA", plain | OFN_ENABLETEMPLATE},
        {"bvSaveImageDialog", "GetSaveFileNameA", plain | OFN_ENABLETEMPLATE},
    };
    for (const Case& c : cases) {
        // One run covers several conversions: the index "abc" falls back to 1, "C:\Data\" loses
        // its final backslash, the bars of the filter become NULs and the empty extension becomes
        // a null pointer. The action returns 1 even though the dialog is cancelled.
        EXPECT_EQ(RunFaked(c.action, {"start.txt", "", "Texts|*.txt|All|*.*", "abc", "C:\\Data\\", "Pick", ""}),
                  1u);
        EXPECT_EQ(fake.function, c.function) << c.action;
        EXPECT_EQ(fake.record.Flags, c.flags) << c.action;
        EXPECT_EQ(fake.templateIsPreview, (c.flags & OFN_ENABLETEMPLATE) != 0) << c.action;
        // The size of the full record in a 32-bit build. The last 12 bytes are the two reserved
        // members and FlagsEx, and without them the size is 76.
        EXPECT_EQ(fake.record.lStructSize, 88u);
        EXPECT_EQ(fake.record.hwndOwner, nullptr);
        EXPECT_EQ(fake.record.hInstance, host.Module());
        EXPECT_EQ(fake.record.nMaxFile, 260u);
        EXPECT_EQ(fake.record.nFilterIndex, 1u);
        EXPECT_EQ(fake.record.FlagsEx, 0u);
        EXPECT_NE(fake.record.lpfnHook, nullptr);
        EXPECT_EQ(fake.filter, "Texts|*.txt|All|*.*|");
        EXPECT_EQ(fake.initialFolder, "C:\\Data");
        EXPECT_EQ(fake.title, "Pick");
        EXPECT_EQ(fake.defaultExtension, "(null)");
        EXPECT_EQ(fake.fileName, "start.txt");
        EXPECT_EQ(host.Var("Result"), "False");
    }
}

TEST_F(ClassicFileDialog, OptionWords)
{
    // The flag each word adds for the open actions and for the save actions.
    struct Case {
        const char* word;
        DWORD open, save;
    } cases[] = {
        {"ofOverwritePrompt", 0, OFN_OVERWRITEPROMPT},
        {"ofNoChangeDir", OFN_NOCHANGEDIR, OFN_NOCHANGEDIR},
        {"ofNoValidate", OFN_NOVALIDATE, OFN_NOVALIDATE},
        {"ofAllowMultiSelect", OFN_ALLOWMULTISELECT, 0},
        {"ofPathMustExist", OFN_PATHMUSTEXIST, 0},
        {"ofFileMustExist", OFN_FILEMUSTEXIST, 0},
        {"ofCreatePrompt", OFN_CREATEPROMPT, 0},
        {"ofShareAware", OFN_SHAREAWARE, OFN_SHAREAWARE},
        {"ofNoReadOnlyReturn", OFN_NOREADONLYRETURN, OFN_NOREADONLYRETURN},
        {"ofNoTestFileCreate", OFN_NOTESTFILECREATE, OFN_NOTESTFILECREATE},
        {"ofNoNetworkButton", OFN_NONETWORKBUTTON, OFN_NONETWORKBUTTON},
        {"ofNoLongNames", OFN_NOLONGNAMES, OFN_NOLONGNAMES},
        {"ofNoDereferenceLinks", OFN_NODEREFERENCELINKS, OFN_NODEREFERENCELINKS},
        {"ofDontAddToRecent", OFN_DONTADDTORECENT, OFN_DONTADDTORECENT},
        {"ofForceShowHidden", OFN_FORCESHOWHIDDEN, OFN_FORCESHOWHIDDEN},
        {"ofExNoPlacesBar", 0, 0},  // in FlagsEx
        {"OFNOCHANGEDIR", 0, 0},
    };
    const DWORD plain = OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_EXPLORER;
    // Each word runs alone and the whole flag value is compared, so an unexpected extra bit fails
    // too. The last row writes ofNoChangeDir in capitals and adds nothing, which shows that case
    // matters.
    for (const Case& c : cases) {
        RunFaked("bvOpenFileDialog", {"", "", "", "1", "", "", c.word});
        EXPECT_EQ(fake.record.Flags, plain | c.open) << "open " << c.word;
        RunFaked("bvSaveFileDialog", {"", "", "", "1", "", "", c.word});
        EXPECT_EQ(fake.record.Flags, plain | c.save) << "save " << c.word;
    }
}

TEST_F(ClassicFileDialog, WordsOfSomeMembersOnly)
{
    const DWORD plain = OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_EXPLORER;
    struct Case {
        const char* action;
        const char* word;
        DWORD flags;
    } cases[] = {
        {"bvOpenFileDialog", "ofEnableIncludeNotify", plain | OFN_ENABLEINCLUDENOTIFY},
        {"bvOpenImageDialog", "ofEnableIncludeNotify", plain | OFN_ENABLETEMPLATE},
        {"bvSaveFileDialog", "ofEnableIncludeNotify", plain},
        {"bvOpenFileDialog", "ofEnableSizing", plain},
        {"bvOpenImageDialog", "ofEnableSizing", plain | OFN_ENABLETEMPLATE | OFN_ENABLESIZING},
        {"bvSaveImageDialog", "ofEnableSizing", plain | OFN_ENABLETEMPLATE | OFN_ENABLESIZING},
        // Old style: no Explorer dialog, so no preview template either.
        {"bvOpenFileDialog", "ofOldStyleDialog", OFN_ENABLEHOOK | OFN_HIDEREADONLY},
        {"bvSaveImageDialog", "ofOldStyleDialog", OFN_ENABLEHOOK | OFN_HIDEREADONLY},
    };
    // The include notification belongs to the plain open action and sizing to the two image
    // actions; elsewhere these words change nothing. The old style takes away OFN_EXPLORER as well
    // as the template.
    for (const Case& c : cases) {
        RunFaked(c.action, {"", "", "", "1", "", "", c.word});
        EXPECT_EQ(fake.record.Flags, c.flags) << c.action << " " << c.word;
    }
}

// The record with FlagsEx from 5.0 on NT and from 4.90 on the older
// platform; the short record without it before.
TEST_F(ClassicFileDialog, ExtendedRecordOnlyWhereTheSystemKnowsIt)
{
    const DWORD nt = VER_PLATFORM_WIN32_NT, older = VER_PLATFORM_WIN32_WINDOWS;
    const struct {
        DWORD platform, major, minor;
        bool extended;
    } cases[] = {
        {nt, 5, 1, true}, {nt, 5, 0, true}, {nt, 4, 90, false}, {nt, 4, 0, false},
        {older, 4, 90, true}, {older, 4, 91, true}, {older, 5, 0, true},
        {older, 4, 89, false}, {older, 4, 10, false}, {older, 3, 95, false},
    };
    // The major number decides before the minor one. On the older platform 5.0 counts as newer
    // than 4.90 although its minor number is smaller, and 3.95 as older although its minor number
    // is larger.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.platform == nt ? "NT " : "older ") + std::to_string(c.major) + "." +
                     std::to_string(c.minor));
        reportedPlatform = c.platform;
        reportedMajor = c.major;
        reportedMinor = c.minor;
        // The word asks for a bit in FlagsEx, so the member is nonzero exactly where the extended
        // record is in use.
        RunFaked("bvSaveFileDialog", {"", "", "", "1", "", "", "ofExNoPlacesBar"});
        EXPECT_EQ(fake.record.lStructSize, c.extended ? 88u : 76u);
        EXPECT_EQ(fake.record.FlagsEx, c.extended ? static_cast<DWORD>(OFN_EX_NOPLACESBAR) : 0u);
    }
}

TEST_F(ClassicFileDialog, FilterIndexFolderAndNameSettings)
{
    // The index accepts hexadecimal, so "0x2" gives 2. A drive root keeps its backslash, since
    // "C:" alone would mean the current folder of that drive.
    RunFaked("bvOpenFileDialog", {"", "", "", "0x2", "C:\\", "", ""});
    EXPECT_EQ(fake.filter, "");
    EXPECT_EQ(fake.record.nFilterIndex, 2u);
    EXPECT_EQ(fake.initialFolder, "C:\\");
    EXPECT_EQ(fake.title, "(null)");

    const std::string longName(300, 'n');
    // The name of 300 characters is cut to the 260 of the single-file buffer. With multiple
    // selection the buffer has 65519 characters and the name arrives whole.
    RunFaked("bvOpenFileDialog", {longName, "", "", "1", "", "", ""});
    EXPECT_EQ(fake.fileName, longName.substr(0, 260));
    RunFaked("bvOpenFileDialog", {longName, "", "", "1", "", "", "ofAllowMultiSelect"});
    EXPECT_EQ(fake.record.nMaxFile, 65519u);
    EXPECT_EQ(fake.fileName, longName);
}

TEST_F(ClassicFileDialog, DefaultExtension)
{
    struct Case {
        const char* fileName;
        const char* extension;
        const char* options;
        const char* expected;
    } cases[] = {
        {"pic.bmp", "png", "", "png"},
        {"pic.bmp", "", "", "(null)"},
        {"pic.bmp", "", "ofOldStyleDialog", "bmp"},  // taken from the name in the old style
        {"C:\\a.b\\noext", "", "ofOldStyleDialog", "(null)"},
        {"pic.", "", "ofOldStyleDialog", "(null)"},
    };
    // An extension that is passed in wins over the one in the name. In the old style "pic.bmp"
    // yields "bmp", while a dot in a folder name or at the very end yields none.
    for (const Case& c : cases) {
        RunFaked("bvSaveFileDialog", {c.fileName, c.extension, "", "1", "", "", c.options});
        EXPECT_EQ(fake.defaultExtension, c.expected) << c.fileName << " " << c.options;
    }
}

TEST_F(ClassicFileDialog, HookShowsEveryItemItIsAskedAbout)
{
    RunFaked("bvOpenFileDialog", {"", "", "", "1", "", "", "ofEnableIncludeNotify"});
    ASSERT_NE(fake.record.lpfnHook, nullptr);
    // An empty dialog window stands for the hook's own.
    struct alignas(4) {
        // Windows requires a dialog template on a 4-byte boundary. The three zero words after the
        // header mean no menu, the standard dialog class and an empty title. Without WS_VISIBLE
        // the window never appears.
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } empty = {{WS_POPUP, 0, 0, 0, 0, 10, 10}, 0, 0, 0};
    HWND dialog = CreateDialogIndirectParamA(
        nullptr, &empty.header, nullptr, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR CALLBACK { return FALSE; }, 0);
    ASSERT_NE(dialog, nullptr);
    OFNOTIFYEXA notice = {};
    notice.hdr.hwndFrom = dialog;
    notice.hdr.code = CDN_INCLUDEITEM;
    // A dialog procedure answers a notification in two parts: its own return value says that it
    // was handled, and DWLP_MSGRESULT carries the actual result. Both must be nonzero for the item
    // to be included.
    EXPECT_NE(fake.record.lpfnHook(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice)), 0u);
    EXPECT_NE(GetWindowLongPtrA(dialog, DWLP_MSGRESULT), 0);
    DestroyWindow(dialog);
}

TEST_F(ClassicFileDialog, ChosenPaths)
{
    using Paths = std::vector<std::string>;
    struct Case {
        const char* options;
        // Built with an explicit length, because the texts contain NULs at which a plain
        // conversion would stop.
        std::string buffer;
        Paths paths;  // Result0.. ; a single one without multi-select goes to Result
    } cases[] = {
        {"", std::string("C:\\x\\a.txt\0ignored", 19), {"C:\\x\\a.txt"}},
        {"ofAllowMultiSelect", std::string("C:\\x\\one.txt\0\0", 14), {"C:\\x\\one.txt"}},
        {"ofAllowMultiSelect", std::string("C:\\x\0a.txt\0b.txt\0\0", 19), {"C:\\x\\a.txt", "C:\\x\\b.txt"}},
        {"ofAllowMultiSelect", std::string("C:\\\0a.txt\0\\\\s\\b\0D:\\c\0\0", 23),
         {"C:\\a.txt", "\\\\s\\b", "D:\\c"}},
        {"ofAllowMultiSelect", std::string("C:\\x\0D:\\\0\0", 10), {"C:\\x\\D:\\"}},  // no longer than 3
        {"ofAllowMultiSelect ofOldStyleDialog", std::string("C:\\X a.txt b.txt\0c", 18),
         {"C:\\X\\a.txt", "C:\\X\\b.txt"}},
    };
    fake.answer = TRUE;
    for (const Case& c : cases) {
        // Needed between the cases: the fourth writes Result0 to Result2, and the fifth expects
        // that Result1 does not exist.
        host.ClearAllVariables();
        fake.answerBuffer = c.buffer;
        EXPECT_EQ(RunFaked("bvOpenFileDialog", {"", "", "", "1", "", "", c.options}), 1u);
        const bool multi = std::string(c.options).find("ofAllowMultiSelect") != std::string::npos;
        if (!multi) {
            EXPECT_EQ(host.Var("Result"), c.paths[0]);
            continue;
        }
        EXPECT_FALSE(host.HasVar("Result")) << c.options;
        // The first part of a list is the folder and is put before each name: "C:\x" and "a.txt"
        // give "C:\x\a.txt", while the root "C:\" gets no second backslash. Parts that are full
        // paths, such as "D:\c", stay as they are. In the old style spaces separate the parts and
        // the first NUL ends the list.
        for (size_t i = 0; i < c.paths.size(); ++i)
            EXPECT_EQ(host.Var("Result" + std::to_string(i)), c.paths[i]) << c.options << " path " << i;
        EXPECT_FALSE(host.HasVar("Result" + std::to_string(c.paths.size())));
    }
    // Save dialogs write the one path to the variable itself.
    host.ClearAllVariables();
    fake.answerBuffer = std::string("C:\\x\\s.txt\0", 11);
    RunFaked("bvSaveImageDialog", {"", "", "", "1", "", "", "ofAllowMultiSelect"});
    EXPECT_EQ(host.Var("Result"), "C:\\x\\s.txt");
}

// The real classic dialog, with the picture preview.

// A 2 x 3 pixel 24-bit bitmap file.
std::string SmallBitmap()
{
    // Two pixels take 6 bytes, and bitmap rows are padded to a multiple of 4, hence 8. The file is
    // 14 + 40 + 3 * 8 = 78 bytes long, with the pixels starting at offset 54.
    const int width = 2, height = 3, rowBytes = 8;
    std::string pixels(rowBytes * height, '\x40');
    BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB, static_cast<DWORD>(pixels.size()), 0, 0,
                             0, 0};
    BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info + pixels.size()), 0, 0,
                             sizeof file + sizeof info};
    return std::string(reinterpret_cast<char*>(&file), sizeof file) +
           std::string(reinterpret_cast<char*>(&info), sizeof info) + pixels;
}

// The visible static of the dialog whose text starts with the prefix.
std::string StaticText(HWND dialog, const std::string& prefix)
{
    struct Search {
        const std::string* prefix;
        std::string found;
    } search = {&prefix, ""};
    // The callback captures nothing, so it can be passed as a plain function pointer and gets its
    // state through the context. Returning FALSE ends the search at the first match; without a
    // match the result is an empty string.
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM context) -> BOOL CALLBACK {
            auto* s = reinterpret_cast<Search*>(context);
            char name[32] = "";
            GetClassNameA(child, name, sizeof name);
            const std::string text = DialogWatcher::TextOf(child);
            if (lstrcmpiA(name, "Static") == 0 && text.compare(0, s->prefix->size(), *s->prefix) == 0 &&
                !text.empty()) {
                s->found = text;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Centred on the first monitor, a third of the free height above it.
void ExpectPlacedOnTheFirstMonitor(const RECT& placed)
{
    // On a 1920 x 1080 screen a dialog of 600 x 400 is expected at left 660 and top 226, as the
    // integer division drops the remainder.
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    EXPECT_GT(width, 0);
    EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 3);
}

// A placeable Windows metafile of a 96 x 48 unit frame at 96 units per inch
// that holds only its end record, padded with zeros to `size` bytes.
std::string PaddedMetafile(std::size_t size)
{
    const uint16_t words[] = {
        0xCDD7, 0x9AC6, 0, 0, 0, 96, 48, 96, 0, 0, 0,  // the placeable header
        1, 9, 0x300, 12, 0, 0, 3, 0, 0,                // the metafile header: 12 words, records of 3 at most
        3, 0, 0,                                       // the end record
    };
    // The words make up 46 bytes, so size must be at least that or the end record is cut off. The
    // zeros lie behind the end record and change only the file's length.
    std::string bytes(reinterpret_cast<const char*>(words), sizeof words);
    bytes.resize(size, '\0');
    return bytes;
}

struct PreviewSeen {
    std::string before;  // the box's text before any selection
    std::string after;   // the caption once the file is selected: " (WxH)", or empty for no picture
    RECT placed = {};
};

// Opens the real image dialog on the folder, selects its only file, notes
// what the preview shows and picks the file.
PreviewSeen SeePreviewOfTheOnlyFile(TestHost& host, const ScratchFolder& folder, const std::string& file,
                                    const char* filter)
{
    ImportPatch version(host.Module(), "kernel32.dll", "GetVersionExA", reinterpret_cast<void*>(FakeGetVersionEx));
    PreviewSeen seen;
    // The action does not return until the dialog is closed, so the watcher has to exist before
    // Run is called.
    DialogWatcher watcher("Open", [&](HWND dialog) {
        GetWindowRect(dialog, &seen.placed);
        seen.before = StaticText(dialog, "(None)");
        HWND list = DialogWatcher::FindChild(dialog, "SysListView32");
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        // Selects item 0, which is the right file only because the folder and filter leave a
        // single one in the list.
        SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
        // Gives the dialog time to handle the selection and update the preview before its caption
        // is read.
        Sleep(300);
        seen.after = StaticText(dialog, " (");
        DialogWatcher::SetFileNameBox(dialog, folder / file);
        DialogWatcher::PressOk(dialog);
    });
    EXPECT_EQ(host.Run("bvOpenImageDialog", {"", "", filter, "1", folder.Path(), "", "", "Result"}), 1u);
    EXPECT_TRUE(watcher.Found());
    EXPECT_EQ(host.Var("Result"), folder / file);
    return seen;
}

TEST_F(ClassicFileDialog, RealDialogShowsThePreviewOfTheSelectedPicture)
{
    ScratchFolder scratch;
    ASSERT_TRUE(WriteWholeFile(scratch / "pic.bmp", SmallBitmap()));
    const PreviewSeen seen = SeePreviewOfTheOnlyFile(host, scratch, "pic.bmp", "Bitmaps|*.bmp");
    EXPECT_EQ(seen.before, "(None)");
    EXPECT_EQ(seen.after, " (2x3)");
    ExpectPlacedOnTheFirstMonitor(seen.placed);
}

TEST_F(ClassicFileDialog, RealDialogPreviewsNoFileLargerThanSixteenMebibytes)
{
    const std::size_t limit = 16 * 1024 * 1024;
    // The limit itself still shows a picture, and two bytes more show none.
    for (const std::size_t size : {limit, limit + 2}) {
        // A new folder for each size keeps the file under test the only one in the list.
        ScratchFolder scratch;
        ASSERT_TRUE(WriteWholeFile(scratch / "pic.wmf", PaddedMetafile(size)));
        const PreviewSeen seen = SeePreviewOfTheOnlyFile(host, scratch, "pic.wmf", "Metafiles|*.wmf");
        EXPECT_EQ(seen.after.empty(), size > limit) << size << " bytes: '" << seen.after << "'";
    }
}

TEST_F(ClassicFileDialog, RealOldStyleDialog)
{
    ScratchFolder scratch;
    ImportPatch version(host.Module(), "kernel32.dll", "GetVersionExA", reinterpret_cast<void*>(FakeGetVersionEx));
    RECT placed = {};
    // The caption passed to the action below is the one the watcher looks for. The dialog is
    // closed from inside the callback, otherwise Run would not return.
    DialogWatcher watcher("Keep", [&](HWND dialog) {
        GetWindowRect(dialog, &placed);
        DialogWatcher::SetFileNameBox(dialog, scratch / "old.txt");
        DialogWatcher::PressOk(dialog);
    });
    EXPECT_EQ(host.Run("bvSaveImageDialog", {"", "", "", "1", scratch.Path(), "Keep", "ofOldStyleDialog", "Result"}),
              1u);
    ASSERT_TRUE(watcher.Found());
    EXPECT_EQ(host.Var("Result"), scratch / "old.txt");
    ExpectPlacedOnTheFirstMonitor(placed);
}

}  // namespace

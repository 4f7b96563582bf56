// The four file dialog actions on the item-based dialogs (what Wine, as
// Windows 6.1, offers): through a recording stand-in for the dialog object,
// and on the real dialog answered by a watcher.
#include <gtest/gtest.h>

#include <windows.h>
#include <shobjidl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../processor_fault.h"
#include "dialog_watcher.h"
#include "import_patch.h"
#include "scratch_folder.h"
#include "test_host.h"

namespace {

// Checks which settings, flags and owner window each file dialog action hands to the dialog
// object, and what it writes to Result afterwards. RunFaked patches CoCreateInstance for one run,
// so the module receives the fixture's RecordingDialog through the global pointer recording, and
// the test then reads what that object noted. RealItemFileDialog leaves the import alone; there a
// DialogWatcher has to exist before Run, since the action returns only once its dialog has closed.
// The recorded lists grow from run to run, so a test that runs several actions clears those it
// compares.
const char* const FileActions[] = {"bvOpenFileDialog", "bvSaveFileDialog", "bvOpenImageDialog",
                                   "bvSaveImageDialog"};

// A null pointer gives an empty string, so setters can pass on whatever they receive.
std::string Narrow(const wchar_t* text)
{
    std::string narrow;
    for (; text && *text; ++text)
        narrow += static_cast<char>(*text);  // the tests' texts are ASCII
    return narrow;
}

// Each char becomes one wide character with no code page conversion, so this is for ASCII text.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Records every call the module makes on the dialog object; Show answers
// with `shown`, and GetResult with an item for `resultPath`.
class RecordingDialog : public IFileOpenDialog {
public:
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> fileTypes;
    std::vector<FILEOPENDIALOGOPTIONS> setOptions;
    std::string defaultExtension, fileName, title, folder;
    UINT typeIndex = 0;
    HWND showOwner = reinterpret_cast<HWND>(-1);
    HRESULT shown = HRESULT_FROM_WIN32(ERROR_CANCELLED);
    std::string resultPath;
    std::vector<HWND> watched;                   // windows whose state Show notes
    std::vector<bool> enabledDuringShow;
    HWND ownWindow = nullptr;  // activated by Show, as a real dialog takes the activation
    HWND activeDuringShow = nullptr;
    bool faults = false;  // Show disables its owner, as the real one does, makes a window and faults
    HWND madeByShow = nullptr;
    FILEOPENDIALOGOPTIONS options = FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST;  // the object's own defaults

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override
    {
        *out = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        calls.push_back("Release");
        return 1;
    }
    HRESULT STDMETHODCALLTYPE Show(HWND owner) override
    {
        calls.push_back("Show");
        showOwner = owner;
        enabledDuringShow.clear();
        for (HWND window : watched)
            enabledDuringShow.push_back(IsWindowEnabled(window) != FALSE);
        if (ownWindow)
            SetActiveWindow(ownWindow);
        activeDuringShow = GetActiveWindow();
        if (faults) {
            if (owner)
                EnableWindow(owner, FALSE);  // only the dialog's own loop would enable it again
            madeByShow = CreateWindowExA(0, "STATIC", "made by the dialog", WS_POPUP, 0, 0, 50, 50, owner,
                                         nullptr, nullptr, nullptr);
            FaultInUser32();
        }
        return shown;
    }
    HRESULT STDMETHODCALLTYPE SetFileTypes(UINT count, const COMDLG_FILTERSPEC* specs) override
    {
        calls.push_back("SetFileTypes");
        for (UINT i = 0; i < count; ++i)
            fileTypes.emplace_back(Narrow(specs[i].pszName), Narrow(specs[i].pszSpec));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetFileTypeIndex(UINT index) override
    {
        calls.push_back("SetFileTypeIndex");
        typeIndex = index;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFileTypeIndex(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Advise(IFileDialogEvents*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetOptions(FILEOPENDIALOGOPTIONS value) override
    {
        calls.push_back("SetOptions");
        setOptions.push_back(value);
        options = value;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetOptions(FILEOPENDIALOGOPTIONS* value) override
    {
        calls.push_back("GetOptions");
        *value = options;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetDefaultFolder(IShellItem*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetFolder(IShellItem* item) override
    {
        calls.push_back("SetFolder");
        wchar_t* path = nullptr;
        if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            folder = Narrow(path);
            CoTaskMemFree(path);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFolder(IShellItem**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCurrentSelection(IShellItem**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetFileName(LPCWSTR name) override
    {
        calls.push_back("SetFileName");
        fileName = Narrow(name);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetFileName(LPWSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetTitle(LPCWSTR text) override
    {
        calls.push_back("SetTitle");
        title = Narrow(text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetOkButtonLabel(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetFileNameLabel(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetResult(IShellItem** item) override
    {
        calls.push_back("GetResult");
        return SHCreateItemFromParsingName(Wide(resultPath).c_str(), nullptr, IID_IShellItem,
                                           reinterpret_cast<void**>(item));
    }
    HRESULT STDMETHODCALLTYPE AddPlace(IShellItem*, FDAP) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDefaultExtension(LPCWSTR extension) override
    {
        calls.push_back("SetDefaultExtension");
        defaultExtension = Narrow(extension);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Close(HRESULT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetClientGuid(REFGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ClearClientData() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetFilter(IShellItemFilter*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetResults(IShellItemArray**) override
    {
        calls.push_back("GetResults");
        return E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE GetSelectedItems(IShellItemArray**) override { return E_NOTIMPL; }
};

// A global, because the replacement must keep the signature of CoCreateInstance and has no
// parameter through which to reach the fixture.
RecordingDialog* recording = nullptr;
CLSID requestedClass = {};
HRESULT creationResult = S_OK;

// One object serves both the open and the save class: the two interfaces start with the same
// IFileDialog methods, so calls to those land in the right place.
HRESULT WINAPI FakeCoCreateInstance(REFCLSID classId, IUnknown*, DWORD, REFIID, void** out)
{
    // Noted before success is decided, so the class is known even when creation fails.
    requestedClass = classId;
    *out = SUCCEEDED(creationResult) ? recording : nullptr;
    return creationResult;
}

class ItemFileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        recording = &dialog;
        // Reset here because a test may have left a failure code in this global.
        creationResult = S_OK;
    }

    // The tests fill this by position, so the order of the fields matters; it is also the order in
    // which RunFaked passes them to the action.
    struct Arguments {
        std::string fileName, extension, filter, index = "1", folder, title, options;
    };

    uint32_t RunFaked(const char* action, const Arguments& a)
    {
        // Lives for this one run, after which the module's own import is back.
        ImportPatch patch(host.Module(), "ole32.dll", "CoCreateInstance",
                          reinterpret_cast<void*>(FakeCoCreateInstance));
        return host.Run(action, {a.fileName, a.extension, a.filter, a.index, a.folder, a.title, a.options, "Result"});
    }

    ScratchFolder scratch;
    RecordingDialog dialog;
    TestHost host;
};

TEST_F(ItemFileDialog, SettingsReachTheDialogInOrder)
{
    // The folder is given with a final backslash, and the check below expects it without one.
    EXPECT_EQ(RunFaked("bvOpenFileDialog", {"start.txt", "txt", "Texts|*.txt|All|*.*", "2", scratch.Path() + "\\",
                                            "Pick one", ""}),
              1u);
    // GetOptions is absent: the flags are set outright, not merged with the present ones. Release
    // comes last and exactly once.
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"SetDefaultExtension", "SetFileName", "SetTitle", "SetFolder",
                                                      "SetFileTypes", "SetFileTypeIndex", "SetOptions", "Show",
                                                      "Release"}));
    EXPECT_EQ(dialog.defaultExtension, "txt");
    EXPECT_EQ(dialog.fileName, "start.txt");
    EXPECT_EQ(dialog.title, "Pick one");
    EXPECT_EQ(dialog.folder, scratch.Path());
    EXPECT_EQ(dialog.fileTypes, (std::vector<std::pair<std::string, std::string>>{{"Texts", "*.txt"}, {"All", "*.*"}}));
    EXPECT_EQ(dialog.typeIndex, 2u);
    EXPECT_TRUE(IsEqualCLSID(requestedClass, CLSID_FileOpenDialog));
    EXPECT_EQ(host.Var("Result"), "False");  // Show answered "cancelled"
}

TEST_F(ItemFileDialog, EmptySettingsAreLeftOut)
{
    // The index is empty as well; without a filter neither the types nor the index are set.
    RunFaked("bvOpenFileDialog", {"", "", "", "", "", "", ""});
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"SetOptions", "Show", "Release"}));
    EXPECT_EQ(dialog.setOptions, std::vector<FILEOPENDIALOGOPTIONS>{0});  // the object's defaults replaced
}

TEST_F(ItemFileDialog, FilterPairsAndIndex)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Parts between bars are taken two by two. "A||B|*.b|" splits into A, an empty part, B, *.b
    // and an empty rest: the pairs are (A, empty) and (B, *.b), and the rest is dropped. An index
    // that is no number, or is empty, gives 1; "0x2" and " +2" both give 2. "Only" has no complete
    // pair, so nothing is set.
    struct Case {
        const char* filter;
        const char* index;
        Pairs pairs;
        UINT selected;
    } cases[] = {
        {"Texts|*.txt|Pictures", "abc", {{"Texts", "*.txt"}}, 1},  // the odd part is dropped
        {"A|*.a|B|*.b", "0x2", {{"A", "*.a"}, {"B", "*.b"}}, 2},
        {"A|*.a|B|*.b", "", {{"A", "*.a"}, {"B", "*.b"}}, 1},
        {"A||B|*.b|", " +2", {{"A", ""}, {"B", "*.b"}}, 2},
        {"Only", "2", {}, 0},
    };
    for (const Case& c : cases) {
        dialog.fileTypes.clear();
        // 0 stands for "never set", which is what the case without a complete pair expects.
        dialog.typeIndex = 0;
        RunFaked("bvOpenFileDialog", {"", "", c.filter, c.index, "", "", ""});
        EXPECT_EQ(dialog.fileTypes, c.pairs) << c.filter;
        EXPECT_EQ(dialog.typeIndex, c.selected) << c.filter << " index '" << c.index << "'";
    }
}

TEST_F(ItemFileDialog, InitialFolderLosesOneFinalBackslash)
{
    RunFaked("bvOpenFileDialog", {"", "", "", "1", "C:\\", "", ""});
    // The shell gives a drive root back with its backslash, unlike the longer path below.
    EXPECT_EQ(dialog.folder, "C:\\");
    RunFaked("bvOpenFileDialog", {"", "", "", "1", scratch.Path() + "\\", "", ""});
    EXPECT_EQ(dialog.folder, scratch.Path());
    // folder still holds the path of the run before, so the proof lies in the calls of this run
    // alone.
    dialog.calls.clear();
    RunFaked("bvOpenFileDialog", {"", "", "", "1", scratch / "no such folder", "", ""});
    EXPECT_EQ(std::count(dialog.calls.begin(), dialog.calls.end(), "SetFolder"), 0);
}

// Every option word of the family with its item-based flag (0: none there).
struct OptionCase {
    const char* word;
    // The columns differ for five words: the overwrite prompt counts only when saving, and
    // multi-select, the two must-exist words and the create prompt only when opening.
    FILEOPENDIALOGOPTIONS open, save;  // as set by the open actions and the save actions
};
// The last row holds two known words in changed letter case and expects no flag from them.
const OptionCase OptionCases[] = {
    {"ofOverwritePrompt", 0, FOS_OVERWRITEPROMPT},
    {"ofNoChangeDir", FOS_NOCHANGEDIR, FOS_NOCHANGEDIR},
    {"ofNoValidate", FOS_NOVALIDATE, FOS_NOVALIDATE},
    {"ofAllowMultiSelect", FOS_ALLOWMULTISELECT, 0},
    {"ofPathMustExist", FOS_PATHMUSTEXIST, 0},
    {"ofFileMustExist", FOS_FILEMUSTEXIST, 0},
    {"ofCreatePrompt", FOS_CREATEPROMPT, 0},
    {"ofShareAware", FOS_SHAREAWARE, FOS_SHAREAWARE},
    {"ofNoReadOnlyReturn", FOS_NOREADONLYRETURN, FOS_NOREADONLYRETURN},
    {"ofNoTestFileCreate", FOS_NOTESTFILECREATE, FOS_NOTESTFILECREATE},
    {"ofNoNetworkButton", 0, 0},
    {"ofNoLongNames", 0, 0},
    {"ofOldStyleDialog", 0, 0},
    {"ofNoDereferenceLinks", FOS_NODEREFERENCELINKS, FOS_NODEREFERENCELINKS},
    {"ofEnableIncludeNotify", 0, 0},
    {"ofEnableSizing", 0, 0},
    {"ofDontAddToRecent", FOS_DONTADDTORECENT, FOS_DONTADDTORECENT},
    {"ofForceShowHidden", FOS_FORCESHOWHIDDEN, FOS_FORCESHOWHIDDEN},
    {"ofExNoPlacesBar", FOS_HIDEPINNEDPLACES, FOS_HIDEPINNEDPLACES},
    {"OFNOCHANGEDIR ofnovalidate", 0, 0},
};

TEST_F(ItemFileDialog, OptionWordsGiveExactlyTheirFlags)
{
    for (const char* action : FileActions) {
        // The expectation follows from the action's name: "Open" selects the open column, and
        // "Image" together with "Open" adds a second value.
        const bool opens = std::string(action).find("Open") != std::string::npos;
        const bool image = std::string(action).find("Image") != std::string::npos;
        for (const OptionCase& c : OptionCases) {
            dialog.setOptions.clear();
            RunFaked(action, {"", "", "", "1", "", "", std::string("[") + c.word + "]"});
            std::vector<FILEOPENDIALOGOPTIONS> expected = {opens ? c.open : c.save};
            // Opening an image sets the options twice, the second time with the preview pane
            // added. For ofNoValidate that is FOS_NOVALIDATE, then FOS_NOVALIDATE |
            // FOS_FORCEPREVIEWPANEON.
            if (image && opens)
                expected.push_back(expected[0] | FOS_FORCEPREVIEWPANEON);
            EXPECT_EQ(dialog.setOptions, expected) << action << " " << c.word;
        }
    }
}

HWND MakeVisibleWindow()
{
    // STATIC is a class the system provides, so nothing has to be registered; the caller destroys
    // the window.
    return CreateWindowExA(0, "STATIC", "host window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                           nullptr, nullptr, nullptr);
}

TEST_F(ItemFileDialog, EachActionsDialogKindOwnerAndDisabledWindows)
{
    HWND window = MakeVisibleWindow();
    HWND other = MakeVisibleWindow();
    dialog.watched = {window, other};
    // Hidden: Wine takes seconds to hide or destroy a shown window.
    dialog.ownWindow = CreateWindowExA(0, "STATIC", "dialog", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                       nullptr);
    struct Case {
        const char* action;
        const CLSID* kind;
        bool owned;  // by the active window, which stays enabled for the dialog to disable
    } cases[] = {
        {"bvOpenFileDialog", &CLSID_FileOpenDialog, true},
        {"bvSaveFileDialog", &CLSID_FileSaveDialog, true},
        {"bvOpenImageDialog", &CLSID_FileOpenDialog, true},
        {"bvSaveImageDialog", &CLSID_FileSaveDialog, false},
    };
    for (const Case& c : cases) {
        SetActiveWindow(window);
        ASSERT_EQ(GetActiveWindow(), window);
        RunFaked(c.action, {"", "", "", "1", "", "", ""});
        EXPECT_TRUE(IsEqualCLSID(requestedClass, *c.kind)) << c.action;
        EXPECT_EQ(dialog.showOwner, c.owned ? window : nullptr) << c.action;
        EXPECT_EQ(dialog.enabledDuringShow, (std::vector<bool>{c.owned, false})) << c.action;
        EXPECT_TRUE(IsWindowEnabled(window) && IsWindowEnabled(other)) << c.action;
        EXPECT_EQ(dialog.activeDuringShow, dialog.ownWindow) << c.action;
        EXPECT_EQ(GetActiveWindow(), window) << c.action;  // active again, owner or not
    }
    DestroyWindow(dialog.ownWindow);
    DestroyWindow(other);
    DestroyWindow(window);
}

// The dialog faults inside the system while it holds its owner disabled.
TEST_F(ItemFileDialog, AFaultInShowPutsTheOwnerBackAndDestroysTheDialog)
{
    HWND window = MakeVisibleWindow();
    dialog.ownWindow = CreateWindowExA(0, "STATIC", "dialog", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                       nullptr);
    dialog.faults = true;
    for (const char* action : FileActions) {
        SetActiveWindow(window);
        ASSERT_EQ(GetActiveWindow(), window);
        dialog.madeByShow = nullptr;
        EXPECT_EQ(RunFaked(action, {"", "", "", "1", "", "", ""}), 0u) << action;
        EXPECT_EQ(dialog.activeDuringShow, dialog.ownWindow) << action;
        EXPECT_TRUE(IsWindowEnabled(window)) << action;
        EXPECT_EQ(GetActiveWindow(), window) << action;
        EXPECT_NE(dialog.madeByShow, nullptr) << action;
        EXPECT_FALSE(IsWindow(dialog.madeByShow)) << action;
        EXPECT_TRUE(IsWindow(dialog.ownWindow)) << action;  // older than the action
        EXPECT_FALSE(host.HasVar("Result")) << action;
    }
    DestroyWindow(dialog.ownWindow);
    DestroyWindow(window);
}

TEST_F(ItemFileDialog, ChosenPathGoesToTheResultVariable)
{
    const std::string path = scratch / "chosen.txt";
    // The file has to be there, because GetResult builds a shell item from its path.
    ASSERT_TRUE(WriteWholeFile(path, "x"));
    dialog.shown = S_OK;
    dialog.resultPath = path;
    for (const char* action : {"bvSaveFileDialog", "bvSaveImageDialog"}) {
        // Otherwise the second action could pass on the path written by the first.
        host.ClearAllVariables();
        // Multi-select means nothing to a save dialog: one path, in the variable itself.
        EXPECT_EQ(RunFaked(action, {"", "", "", "1", "", "", "ofAllowMultiSelect"}), 1u);
        EXPECT_EQ(host.Var("Result"), path) << action;
        EXPECT_FALSE(host.HasVar("Result0")) << action;
        EXPECT_FALSE(host.HasVar("LastError")) << action;
    }
}

TEST_F(ItemFileDialog, DialogObjectThatCannotBeCreatedCountsAsCancelled)
{
    creationResult = REGDB_E_CLASSNOTREG;
    EXPECT_EQ(RunFaked("bvOpenFileDialog", {"a.txt", "", "", "1", "", "", ""}), 1u);
    EXPECT_EQ(host.Var("Result"), "False");
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(ItemFileDialog, FailingFetchCountsAsCancelled)
{
    dialog.shown = S_OK;  // GetResults fails
    EXPECT_EQ(RunFaked("bvOpenFileDialog", {"", "", "", "1", "", "", "ofAllowMultiSelect"}), 1u);
    // The failure goes to the plain variable, although a successful multi-select choice would
    // start at Result0.
    EXPECT_EQ(host.Var("Result"), "False");
    EXPECT_FALSE(host.HasVar("Result0"));
}

// The real dialogs.

class RealItemFileDialog : public ::testing::Test {
protected:
    // Both files must exist before a dialog can accept their names; a failed assertion here keeps
    // the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(WriteWholeFile(scratch / "a.txt", "a"));
        ASSERT_TRUE(WriteWholeFile(scratch / "b.txt", "b"));
    }

    // Every run uses the same filter and starts in the scratch folder, so a bare file name typed
    // into the dialog means a file there.
    uint32_t Run(const char* action, const std::string& options, const std::string& extension = "",
                 const std::string& title = "")
    {
        return host.Run(action, {"", extension, "Texts|*.txt|All|*.*", "1", scratch.Path() + "\\", title, options,
                                 "Result"});
    }

    ScratchFolder scratch;
    TestHost host;
};

TEST_F(RealItemFileDialog, OpenOkAndCancel)
{
    {
        // The block ends this watcher before the next one starts, so each answers a single dialog.
        DialogWatcher watcher("Open", DialogWatcher::OkWithFileName(scratch / "a.txt"));
        EXPECT_EQ(Run("bvOpenFileDialog", ""), 1u);
        ASSERT_TRUE(watcher.Found());
        EXPECT_FALSE(watcher.ClosedByForce());
    }
    EXPECT_EQ(host.Var("Result"), scratch / "a.txt");
    {
        DialogWatcher watcher("Open", DialogWatcher::Cancel());
        EXPECT_EQ(Run("bvOpenImageDialog", ""), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    EXPECT_EQ(host.Var("Result"), "False");
}

TEST_F(RealItemFileDialog, MultiSelectWritesIndexedPaths)
{
    // Set beforehand to show that two chosen files touch only the indexes 0 and 1.
    host.SetVar("Result2", "former");
    {
        DialogWatcher watcher("Open", DialogWatcher::OkWithFileName("\"a.txt\" \"b.txt\""));
        EXPECT_EQ(Run("bvOpenFileDialog", "ofAllowMultiSelect"), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    EXPECT_EQ(host.Var("Result0"), scratch / "a.txt");
    EXPECT_EQ(host.Var("Result1"), scratch / "b.txt");
    EXPECT_EQ(host.Var("Result2"), "former");
    // With multi-select the plain variable stays unset; the paths are found under the indexed
    // names only.
    EXPECT_FALSE(host.HasVar("Result"));
    {
        DialogWatcher watcher("Open", DialogWatcher::OkWithFileName("b.txt"));
        // A single file still goes to Result0 when multi-select is on, not to the plain variable.
        EXPECT_EQ(Run("bvOpenImageDialog", "ofAllowMultiSelect"), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    EXPECT_EQ(host.Var("Result0"), scratch / "b.txt");
    EXPECT_EQ(host.Var("Result1"), scratch / "b.txt");  // the former, larger choice's
    EXPECT_FALSE(host.HasVar("Result"));
}

TEST_F(RealItemFileDialog, SaveWithTitleAndDefaultExtension)
{
    {
        // The watcher looks for the given title, so finding the dialog also shows that the title
        // reached it.
        DialogWatcher watcher("Keep it", DialogWatcher::OkWithFileName("new name"));
        EXPECT_EQ(Run("bvSaveImageDialog", "ofAllowMultiSelect", "txt", "Keep it"), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    // The typed name has no extension, so the default one is added: "new name" becomes "new
    // name.txt".
    EXPECT_EQ(host.Var("Result"), scratch / "new name.txt");
    {
        DialogWatcher watcher("", DialogWatcher::Cancel());
        EXPECT_EQ(Run("bvSaveFileDialog", ""), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    EXPECT_EQ(host.Var("Result"), "False");
}

// Names outside the ANSI code page (1252 in the suite): the system's
// look-alike for "\u0141" is "L", which would name the other file.
const wchar_t* const LookAlikeName = L"\u0141x.txt";
const wchar_t* const CyrillicName = L"\u0424\u0430\u0439\u043b.txt";

bool OutsideTheCodePage(const std::wstring& name)
{
    BOOL replaced = FALSE;
    // Length -1 takes the name up to its terminator, and the null buffer means that nothing is
    // stored. WC_NO_BEST_FIT_CHARS matters: without it the look-alike would count as a proper
    // conversion and replaced would stay FALSE.
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(), -1, nullptr, 0, nullptr, &replaced);
    return replaced != FALSE;
}

DialogWatcher::Answer OkWithWideFileName(std::wstring name)
{
    // The name is captured by value, because the answer runs after this function has returned.
    return [name](HWND dialog) {
        // The wide call is needed, as an 8-bit text could not carry these letters to the edit
        // field.
        SendMessageW(DialogWatcher::FindChild(dialog, "Edit"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        DialogWatcher::PressOk(dialog);
    };
}

TEST_F(RealItemFileDialog, PathOutsideTheCodePageGivesItsShortForm)
{
    // If the code page did hold the letter, the test would pass without testing anything.
    ASSERT_TRUE(OutsideTheCodePage(LookAlikeName));
    // A decoy: a result converted by look-alike would name this file, and reading it would give
    // "look-alike" instead of "chosen".
    ASSERT_TRUE(WriteWholeFile(scratch / "Lx.txt", "look-alike"));
    // Created through the wide function, since no 8-bit form of the long name exists.
    HANDLE chosen = CreateFileW((Wide(scratch.Path()) + L"\\" + LookAlikeName).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(chosen, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(chosen, "chosen", 6, &written, nullptr);
    // Opened with no sharing, so it must be closed before the dialog or ReadWholeFile touches the
    // file.
    CloseHandle(chosen);
    {
        DialogWatcher watcher("Open", OkWithWideFileName(LookAlikeName));
        EXPECT_EQ(Run("bvOpenFileDialog", ""), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    // Compared by content, because the short name the system picks is not known in advance.
    EXPECT_EQ(ReadWholeFile(host.Var("Result")), "chosen") << host.Var("Result");
}

// A new file has no short form yet: no 8-bit text names it.
TEST_F(RealItemFileDialog, NewNameOutsideTheCodePageCountsAsFailed)
{
    ASSERT_TRUE(OutsideTheCodePage(CyrillicName));
    {
        DialogWatcher watcher("", OkWithWideFileName(CyrillicName));
        EXPECT_EQ(Run("bvSaveFileDialog", ""), 1u);
        ASSERT_TRUE(watcher.Found());
    }
    // The outcome looks the same as a cancelled dialog: "False", return value 1 and no LastError.
    EXPECT_EQ(host.Var("Result"), "False");
    EXPECT_FALSE(host.HasVar("LastError"));
}

}  // namespace

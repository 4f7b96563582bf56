// bvColorDialog: what the colour dialog receives and what comes back,
// through a stand-in for ChooseColorA, and the real dialog answered by a
// watcher.
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog_watcher.h"
#include "import_patch.h"
#include "test_host.h"

namespace {

struct FakeColourDialog {
    CHOOSECOLORA record = {};
    COLORREF custom[16] = {};
    int calls = 0;
    BOOL answer = FALSE;
    COLORREF chosen = 0;
    int definesEntry = -1;  // the custom colour the user defines, with the chosen colour
};
// Global because a replaced API function has no context argument through which a test could hand
// it the object.
FakeColourDialog fake;

BOOL WINAPI FakeChooseColor(CHOOSECOLORA* record)
{
    ++fake.calls;
    // A shallow copy: the flags, sizes and colour stay readable after the action returns, but the
    // pointers still refer to the caller's memory.
    fake.record = *record;
    // Copied before the answer is written, so custom shows what the action sent even when an entry
    // is redefined below.
    for (int k = 0; k < 16; ++k)
        fake.custom[k] = record->lpCustColors[k];
    // With the default answer of FALSE the record stays untouched, as when a user cancels.
    if (fake.answer) {
        record->rgbResult = fake.chosen;
        if (fake.definesEntry >= 0)
            record->lpCustColors[fake.definesEntry] = fake.chosen;
    }
    return fake.answer;
}

class ColorDialog : public ::testing::Test {
protected:
    void SetUp() override { fake = FakeColourDialog(); }

    uint32_t RunFaked(const std::string& initial, const std::string& options = "",
                      const std::string& customBase = "Custom")
    {
        // The patch is a local and covers just this one run; tests that call host.Run directly get
        // the real dialog.
        ImportPatch patch(host.Module(), "comdlg32.dll", "ChooseColorA", reinterpret_cast<void*>(FakeChooseColor));
        return host.Run("bvColorDialog", {initial, options, customBase, "Result"});
    }

    TestHost host;
};

TEST_F(ColorDialog, RecordAndInitialColour)
{
    // A colour text is red, green, blue, with blue in the third byte. In "0,0,32768" the blue part
    // is 0x8000, which shifted by 16 gives 0x80000000: the sign bit is set and the lowest byte is
    // 0, hence system colour 0.
    struct Case {
        const char* text;
        COLORREF expected;
    } cases[] = {
        {"255,128,0", RGB(255, 128, 0)},
        {"", 0},
        {" \t", 0},
        {"1,2", 0},  // not a colour text: black
        {"-1,0,0", 0},
        {"0,0,32768", GetSysColor(0)},  // negative: the system colour of its lowest byte
        {"7,0,128", RGB(7, 0, 128)},
    };
    for (const Case& c : cases) {
        RunFaked(c.text);
        EXPECT_EQ(fake.record.rgbResult, c.expected) << "initial colour '" << c.text << "'";
    }
    // These checks see the record of the last case. In a 32-bit build CHOOSECOLORA has nine fields
    // of 4 bytes, which makes 36.
    EXPECT_EQ(fake.record.lStructSize, 36u);
    EXPECT_EQ(fake.record.hwndOwner, nullptr);
    EXPECT_EQ(fake.record.lpTemplateName, nullptr);
    EXPECT_NE(fake.record.lpfnHook, nullptr);
}

TEST_F(ColorDialog, OptionWords)
{
    // The two flags expected whatever the options say: one makes the dialog start on rgbResult,
    // the other makes it call lpfnHook.
    const DWORD always = CC_RGBINIT | CC_ENABLEHOOK;
    struct Case {
        const char* options;
        DWORD flags;
    } cases[] = {
        {"", always},
        {"cdFullOpen", always | CC_FULLOPEN},
        {"cdPreventFullOpen", always | CC_PREVENTFULLOPEN},
        {"CDFULLOPEN cdanycolor", always},
        {"[cdAnyColor,cdSolidColor]x", always | CC_ANYCOLOR | CC_SOLIDCOLOR},
        {"cdShowHelp", always},
    };
    // The cases show that words are matched with their case and found between other characters. An
    // unknown word such as cdShowHelp adds no flag and is no error.
    for (const Case& c : cases) {
        RunFaked("0,0,0", c.options);
        EXPECT_EQ(fake.record.Flags, c.flags) << "options '" << c.options << "'";
    }
}

TEST_F(ColorDialog, CustomColoursRoundTrip)
{
    // The texts are hexadecimal. Lower case is accepted, and leading zeros do not count towards
    // the length, so the eleven characters of Custom3 still give 0xFF.
    host.SetVar("Custom0", "ff");
    host.SetVar("Custom2", "C0C0C0");
    host.SetVar("Custom3", "000000000FF");
    host.SetVar("Custom15", "FFFFFFFF");
    fake.answer = TRUE;
    fake.chosen = RGB(10, 20, 30);
    // Entry 4 has no variable beforehand, so its later value can come from the dialog alone.
    fake.definesEntry = 4;
    EXPECT_EQ(RunFaked("0,0,0"), 1u);
    // An entry without a variable reaches the dialog as 0xFFFFFFFF, the same value that Custom15
    // spells out.
    const COLORREF received[16] = {0xFF, 0xFFFFFFFF, 0xC0C0C0, 0xFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                   0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                   0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(fake.custom[k], received[k]) << "entry " << k;
    EXPECT_EQ(host.Var("Result"), "10,20,30");
    // The result is decimal in the order red, green, blue, but a custom colour is the COLORREF in
    // hexadecimal, blue first: 10, 20, 30 becomes 1E140A. Values are padded to six capital digits,
    // and all sixteen entries are written, even those that had no variable.
    const char* written[16] = {"0000FF", "FFFFFFFF", "C0C0C0", "0000FF", "1E140A", "FFFFFFFF",
                               "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF",
                               "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF"};
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(host.Var("Custom" + std::to_string(k)), written[k]) << "entry " << k;
    EXPECT_FALSE(host.HasVar("LastError"));
}

TEST_F(ColorDialog, BadCustomColourEndsTheActionBeforeTheDialog)
{
    // Signs, prefixes, blanks on either side and other letters are all refused. So are nine
    // significant digits, which exceed 32 bits.
    for (const char* text : {"255,0,0", "$FF", "0xFF", " FF", "FF ", "123456789", "-1", "G0"}) {
        host.ClearAllVariables();
        host.ClearRecords();
        // An entry in the middle of the range, so the custom colours must have been read before
        // the dialog is called.
        host.SetVar("Custom7", text);
        EXPECT_EQ(RunFaked("0,0,0"), 0u) << text;
        EXPECT_EQ(fake.calls, 0) << text;
        // Neither Result nor LastError is written; the return value alone tells of the failure.
        EXPECT_TRUE(host.SetCalls().empty()) << text;
    }
}

TEST_F(ColorDialog, BlankCustomBaseReadsAndWritesNoCustomColour)
{
    // If the blank base were trimmed and used, entry 0 would have this name.
    host.SetVar("0", "zz");  // would end the action if it were read
    fake.answer = TRUE;
    EXPECT_EQ(RunFaked("1,2,3", "", " "), 1u);
    EXPECT_TRUE(host.GetCalls().empty());
    for (COLORREF entry : fake.custom)
        EXPECT_EQ(entry, 0xFFFFFFFFu);
    // The dialog was answered with OK, yet the result is the sole write.
    ASSERT_EQ(host.SetCalls().size(), 1u);
    EXPECT_EQ(host.SetCalls()[0].first, "Result");
}

TEST_F(ColorDialog, CancelLeavesTheCustomColoursAlone)
{
    host.SetVar("Custom0", "ff");
    // Cancelling counts as success: the action returns 1 and reports it as "False" in the result.
    EXPECT_EQ(RunFaked("1,2,3"), 1u);
    EXPECT_EQ(host.Var("Result"), "False");
    // Writing the colour back would have changed the text to "0000FF".
    EXPECT_EQ(host.Var("Custom0"), "ff");
    ASSERT_EQ(host.SetCalls().size(), 1u);
    EXPECT_FALSE(host.HasVar("LastError"));
}

HWND MakeVisibleWindow()
{
    // STATIC is a system class, so no window class has to be registered. The null parent makes it
    // a top-level window, which can become the active one.
    return CreateWindowExA(0, "STATIC", "host window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                           nullptr, nullptr, nullptr);
}

std::vector<std::pair<HWND, bool>> activations;  // each window activated, and whether it was enabled then

HWND WINAPI RecordingSetActiveWindow(HWND window)
{
    // The enabled state is taken before the call is passed on, so it is the state at the moment of
    // activation.
    activations.emplace_back(window, IsWindowEnabled(window) != FALSE);
    return SetActiveWindow(window);
}

TEST_F(ColorDialog, RememberedWindowIsActivatedOnceEnabledAgain)
{
    HWND hostWindow = MakeVisibleWindow();
    // Makes this the window to be remembered. It happens before the patch is in place, and the
    // list is cleared afterwards.
    SetActiveWindow(hostWindow);
    activations.clear();
    {
        ImportPatch patch(host.Module(), "user32.dll", "SetActiveWindow",
                          reinterpret_cast<void*>(RecordingSetActiveWindow));
        RunFaked("1,2,3");
    }
    // Exactly one activation is allowed, and the window must already be enabled again by then.
    EXPECT_EQ(activations, (std::vector<std::pair<HWND, bool>>{{hostWindow, true}}));
    DestroyWindow(hostWindow);
}

// The real dialog.

TEST_F(ColorDialog, RealDialogOkDisablesTheThreadsWindowsWhileOpen)
{
    HWND hostWindow = MakeVisibleWindow();
    ASSERT_NE(hostWindow, nullptr);
    host.SetVar("Custom1", "abcdef");
    SetActiveWindow(hostWindow);
    // Starts with the value that fails the test, so the watcher has to observe the disabled
    // window.
    bool enabledWhileOpen = true;
    RECT placed = {};
    // Runs on the watcher's thread while host.Run blocks this one. The watcher is declared after
    // the locals it captures, so its destructor joins the thread before they go out of scope.
    DialogWatcher watcher("Color", [&](HWND dialog) {
        enabledWhileOpen = IsWindowEnabled(hostWindow) != FALSE;
        GetWindowRect(dialog, &placed);
        DialogWatcher::PressOk(dialog);
    });
    EXPECT_EQ(host.Run("bvColorDialog", {"255,128,0", "", "Custom", "Result"}), 1u);
    ASSERT_TRUE(watcher.Found());
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_TRUE(IsWindowEnabled(hostWindow));
    EXPECT_EQ(GetActiveWindow(), hostWindow);
    EXPECT_EQ(host.Var("Result"), "255,128,0");
    // Accepting the dialog rewrites the custom colours even though none was edited: the text turns
    // to capitals and unset entries appear.
    EXPECT_EQ(host.Var("Custom1"), "ABCDEF");
    EXPECT_EQ(host.Var("Custom0"), "FFFFFFFF");
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    // The dialog is centred across the screen, with a third of the spare height above it. A height
    // of 600 on a screen of 1080 gives a top of 160.
    EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 3);
    DestroyWindow(hostWindow);
}

TEST_F(ColorDialog, RealDialogCancel)
{
    DialogWatcher watcher("Color", DialogWatcher::Cancel());
    EXPECT_EQ(host.Run("bvColorDialog", {"255,128,0", "cdFullOpen", "Custom", "Result"}), 1u);
    ASSERT_TRUE(watcher.Found());
    EXPECT_EQ(host.Var("Result"), "False");
    // No custom colour variable comes into being on cancel.
    EXPECT_FALSE(host.HasVar("Custom0"));
}

}  // namespace

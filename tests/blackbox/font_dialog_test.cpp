// bvFontDialog: what the font dialog receives and what the choice becomes,
// through a stand-in for ChooseFontA, and the real dialog answered by a
// watcher.
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <string>

#include "dialog_watcher.h"
#include "import_patch.h"
#include "test_host.h"

namespace {

// Turns point sizes into font heights for the tests: at 96 pixels per inch, 12 points is
// MulDiv(12, 96, 72) = 16. The tests pass it negated, since a negative lfHeight means character
// height without internal leading.
int PixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// What the stand-in saw, and how it answers: the returned font is the one
// passed in with `changes` applied.
struct FakeFontDialog {
    CHOOSEFONTA record = {};
    LOGFONTA received = {};
    int calls = 0;
    BOOL answer = FALSE;
    // Null returns the font as it came. A plain function pointer is enough because the lambdas
    // assigned to it capture nothing.
    void (*changes)(LOGFONTA&, COLORREF&) = nullptr;
};
FakeFontDialog fake;

BOOL WINAPI FakeChooseFont(CHOOSEFONTA* record)
{
    ++fake.calls;
    fake.record = *record;
    // Copied on its own because the record holds only a pointer to the font, which may not outlive
    // the call. Both copies are taken before `changes` runs, so they show what the action sent.
    fake.received = *record->lpLogFont;
    if (fake.changes)
        fake.changes(*record->lpLogFont, record->rgbColors);
    return fake.answer;
}

class FontDialog : public ::testing::Test {
protected:
    void SetUp() override { fake = FakeFontDialog(); }

    uint32_t RunFaked(const std::string& fontText)
    {
        // The patch object lives for this one run; tests of the real dialog call host.Run directly
        // instead.
        ImportPatch patch(host.Module(), "comdlg32.dll", "ChooseFontA", reinterpret_cast<void*>(FakeChooseFont));
        return host.Run("bvFontDialog", {fontText, "Font"});
    }

    // A choice is spread over the base name plus a digit, Font0 to Font4, in the order of these
    // parameters.
    void ExpectFont(const std::string& color, const std::string& face, const std::string& size,
                    const std::string& style, const std::string& charset)
    {
        EXPECT_EQ(host.Var("Font0"), color);
        EXPECT_EQ(host.Var("Font1"), face);
        EXPECT_EQ(host.Var("Font2"), size);
        EXPECT_EQ(host.Var("Font3"), style);
        EXPECT_EQ(host.Var("Font4"), charset);
    }

    TestHost host;
};

TEST_F(FontDialog, DialogStartsFromTheFontText)
{
    EXPECT_EQ(RunFaked("Tahoma|12|1,2,3|Bold+Underline"), 1u);
    ASSERT_EQ(fake.calls, 1);
    // The size of CHOOSEFONTA in a 32-bit build, so this expectation ties the test to that layout.
    EXPECT_EQ(fake.record.lStructSize, 60u);
    EXPECT_EQ(fake.record.hwndOwner, nullptr);
    EXPECT_EQ(fake.record.hDC, nullptr);
    EXPECT_EQ(fake.record.Flags, 0x149u);
    // A COLORREF keeps red in the lowest byte, so "1,2,3" becomes 0x030201.
    EXPECT_EQ(fake.record.rgbColors, 0x030201u);
    EXPECT_NE(fake.record.lpfnHook, nullptr);
    EXPECT_EQ(fake.record.nSizeMin, 0);
    EXPECT_EQ(fake.record.nSizeMax, 0);
    const LOGFONTA& font = fake.received;
    EXPECT_EQ(font.lfHeight, -MulDiv(12, PixelsPerInch(), 72));
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfStrikeOut, 0);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.lfPitchAndFamily, DEFAULT_PITCH);
    EXPECT_STREQ(font.lfFaceName, "Tahoma");
}

TEST_F(FontDialog, ColourValueReachesTheDialogUnconverted)
{
    RunFaked("Tahoma|10|red");  // not a colour text: -1
    EXPECT_EQ(fake.record.rgbColors, 0xFFFFFFFFu);
    fake.answer = TRUE;
    // Run again because the first run was refused, and a refused dialog writes no Font0.
    RunFaked("Tahoma|10|red");
    // The colour -1 has all bits set, so red, green and blue each read as 255.
    EXPECT_EQ(host.Var("Font0"), "255,255,255");
    RunFaked("x");  // the default font's window-text colour reference
    EXPECT_EQ(fake.record.rgbColors, 0xFF000008u);
    // Read byte by byte from the low end, 0xFF000008 gives 8, 0 and 0; the top byte is dropped.
    EXPECT_EQ(host.Var("Font0"), "8,0,0");
    EXPECT_EQ(host.Var("Font2"), "8");
    EXPECT_EQ(host.Var("Font3"), "");
    EXPECT_EQ(host.Var("Font4"), "DEFAULT_CHARSET");
}

TEST_F(FontDialog, DefaultNamesTheDefaultFace)
{
    RunFaked("x");
    // The default face is taken from a run with "x", so the test needs no face name of its own to
    // compare with.
    const std::string defaultFace = fake.received.lfFaceName;
    EXPECT_FALSE(defaultFace.empty());
    RunFaked("dEfAuLt|9|0,0,0");
    EXPECT_EQ(fake.received.lfFaceName, defaultFace);
}

TEST_F(FontDialog, ChoiceDerivedFromTheReturnedFont)
{
    fake.answer = TRUE;
    fake.changes = [](LOGFONTA& font, COLORREF& color) {
        lstrcpyA(font.lfFaceName, "Courier New");
        font.lfHeight = -MulDiv(20, PixelsPerInch(), 72);
        // One above FW_NORMAL (400), and still expected to be reported as Bold.
        font.lfWeight = 401;
        font.lfItalic = 1;
        // The text asked for Underline, so its absence from the result shows that the style comes
        // from the returned font.
        font.lfUnderline = 0;
        font.lfStrikeOut = 1;
        font.lfCharSet = RUSSIAN_CHARSET;
        color = RGB(0, 255, 0);  // the colour box was not touched: not taken
    };
    EXPECT_EQ(RunFaked("Tahoma|12|1,2,3|Underline"), 1u);
    // The colour stays that of the font text, while the character set is the returned one because
    // the face changed from Tahoma.
    ExpectFont("1,2,3", "Courier New", "20", "Bold+Italic+Strikeout", "RUSSIAN_CHARSET");
    EXPECT_FALSE(host.HasVar("Font"));
}

TEST_F(FontDialog, SameFaceKeepsTheInitialCharacterSet)
{
    fake.answer = TRUE;
    fake.changes = [](LOGFONTA& font, COLORREF&) {
        lstrcpyA(font.lfFaceName, "TAHOMA");  // the same face, whatever its case
        font.lfCharSet = GREEK_CHARSET;
    };
    RunFaked("Tahoma|12|0,0,0");
    // The returned Greek set is dropped because the face counts as unchanged, yet the face name is
    // written in the dialog's spelling.
    EXPECT_EQ(host.Var("Font4"), "DEFAULT_CHARSET");
    EXPECT_EQ(host.Var("Font1"), "TAHOMA");
}

TEST_F(FontDialog, FailingDialogWritesFalseToTheBaseName)
{
    // The action still returns 1 and leaves LastError unset: a dialog without a choice is an
    // answer, not an error.
    EXPECT_EQ(RunFaked("Tahoma|12|0,0,0"), 1u);
    EXPECT_EQ(host.Var("Font"), "False");
    EXPECT_FALSE(host.HasVar("Font0"));
    EXPECT_FALSE(host.HasVar("LastError"));
}

// The real dialog.

// A TrueType face of this system, which the dialog offers in every style
// and size; empty when there is none.
std::string TrueTypeFace()
{
    // With an empty face name the enumeration goes through all the faces that have this character
    // set.
    LOGFONTA wanted = {};
    wanted.lfCharSet = ANSI_CHARSET;
    std::string face;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(
        screen, &wanted,
        [](const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM found) -> int CALLBACK {
            // Names starting with '@' are the vertical-writing variants of a face. Returning 1
            // goes on to the next font.
            if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == '@')
                return 1;
            *reinterpret_cast<std::string*>(found) = font->lfFaceName;
            // Stops the enumeration, so the first match is kept.
            return 0;
        },
        reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return face;
}

TEST_F(FontDialog, OkWithoutChangesOnTheRealDialog)
{
    const std::string face = TrueTypeFace();
    if (face.empty())
        GTEST_SKIP() << "no TrueType font on this system";
    RECT placed = {};
    DialogWatcher watcher("Font", [&](HWND dialog) {
        // Measured before OK is pressed, as the window is gone once the action returns.
        GetWindowRect(dialog, &placed);
        DialogWatcher::PressOk(dialog);
    });
    EXPECT_EQ(host.Run("bvFontDialog", {face + "|12|0,0,128|Bold+Italic", "Font"}), 1u);
    ASSERT_TRUE(watcher.Found());
    ExpectFont("0,0,128", face, "12", "Bold+Italic", "DEFAULT_CHARSET");
    // Centred on the first monitor, a third of the free height above it.
    const int width = placed.right - placed.left, height = placed.bottom - placed.top;
    EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    // On a screen 1080 high, a dialog 480 high leaves 600 free and belongs at 200.
    EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 3);
}

TEST_F(FontDialog, CancelOnTheRealDialog)
{
    DialogWatcher watcher("Font", DialogWatcher::Cancel());
    EXPECT_EQ(host.Run("bvFontDialog", {"Tahoma|12|0,0,128", "Font"}), 1u);
    ASSERT_TRUE(watcher.Found());
    EXPECT_EQ(host.Var("Font"), "False");
    EXPECT_FALSE(host.HasVar("Font0"));
}

// Picks another entry of a box as the user would, with its notification.
void PickOther(HWND dialog, int box, int index)
{
    HWND combo = GetDlgItem(dialog, box);
    // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the dialog would not notice the change
    // without the WM_COMMAND that follows.
    SendMessageA(combo, CB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(box, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

TEST_F(FontDialog, ColourBoxChangeTakesTheDialogsColour)
{
    COLORREF picked = 0;
    DialogWatcher watcher("Font", [&](HWND dialog) {
        HWND colors = GetDlgItem(dialog, cmb4);
        const int count = static_cast<int>(SendMessageA(colors, CB_GETCOUNT, 0, 0));
        const int current = static_cast<int>(SendMessageA(colors, CB_GETCURSEL, 0, 0));
        // Takes the last entry, or the first if the last is already selected, so with two or more
        // entries the selection really changes.
        const int other = current == count - 1 ? 0 : count - 1;
        picked = static_cast<COLORREF>(SendMessageA(colors, CB_GETITEMDATA, other, 0));
        PickOther(dialog, cmb4, other);
        DialogWatcher::PressOk(dialog);
    });
    host.Run("bvFontDialog", {"Tahoma|12|0,0,128", "Font"});
    ASSERT_TRUE(watcher.Found());
    EXPECT_EQ(host.Var("Font0"), std::to_string(GetRValue(picked)) + "," + std::to_string(GetGValue(picked)) +
                                     "," + std::to_string(GetBValue(picked)));
}

TEST_F(FontDialog, ScriptBoxChangeTakesTheDialogsCharacterSet)
{
    int scripts = 0;
    DialogWatcher watcher("Font", [&](HWND dialog) {
        scripts = static_cast<int>(SendMessageA(GetDlgItem(dialog, cmb5), CB_GETCOUNT, 0, 0));
        // Entry 0 may be the one already selected; the notification is sent all the same.
        PickOther(dialog, cmb5, 0);
        DialogWatcher::PressOk(dialog);
    });
    host.Run("bvFontDialog", {"Tahoma|12|0,0,0", "Font"});
    ASSERT_TRUE(watcher.Found());
    // An empty script box would make the pick meaningless, so it must fail the test.
    ASSERT_GT(scripts, 0);
    EXPECT_NE(host.Var("Font4"), "DEFAULT_CHARSET");  // what the dialog returns for a script
}

}  // namespace

// bvFontDialog: lets the user choose a font, starting from a font text.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <string>

#include "actions.h"
#include "callback_edge.h"
#include "colour_font.h"
#include "failure.h"
#include "locale_text.h"
#include "modal_dialog.h"
#include "screen_caps.h"
#include "variables.h"

namespace {

// What the hook learns while the dialog is open.
struct BoxChanges {
    // Both flags start false and are set by the hook when the user changes a selection, so
    // ChosenFont can tell a choice from a value the dialog merely returned.
    bool color = false;
    bool charset = false;
};

// "Default", in any case, names the default font's face.
std::string InitialFaceName(const std::string& name)
{
    return LocaleEqual(name, "Default", LetterCase::Ignored) ? NewFontValue().faceName : name;
}

LOGFONTA InitialLogFont(const FontValue& font, int pixelsPerInch)
{
    LOGFONTA logFont = {};
    // A negative height asks for character height rather than cell height. At 96 pixels per inch,
    // 12 points become -16.
    logFont.lfHeight = -MulDiv(font.sizeInPoints, pixelsPerInch, 72);
    logFont.lfWeight = (font.style & FontStyleBold) ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (font.style & FontStyleItalic) ? 1 : 0;
    logFont.lfUnderline = (font.style & FontStyleUnderline) ? 1 : 0;
    logFont.lfStrikeOut = (font.style & FontStyleStrikeout) ? 1 : 0;
    logFont.lfCharSet = font.charset;
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    logFont.lfPitchAndFamily = DEFAULT_PITCH;
    // Copies at most 31 characters and a closing zero; a longer face name is cut.
    lstrcpynA(logFont.lfFaceName, InitialFaceName(font.faceName).c_str(), LF_FACESIZE);
    return logFont;
}

// Only WM_INITDIALOG carries the CHOOSEFONTA record, so the pointer to the changes is kept as a
// window property for later messages and removed when the dialog is destroyed.
UINT_PTR FontDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* record = reinterpret_cast<CHOOSEFONTA*>(lParam);
        SetPropA(dialog, "BoxChanges", reinterpret_cast<HANDLE>(record->lCustData));
        PlaceOnFirstMonitor(dialog);
    } else if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        // A selection message that comes before the property is set finds null and is ignored.
        if (auto* changes = static_cast<BoxChanges*>(GetPropA(dialog, "BoxChanges"))) {
            if (LOWORD(wParam) == cmb4)
                changes->color = true;
            else if (LOWORD(wParam) == cmb5)
                changes->charset = true;
        }
    } else if (message == WM_DESTROY) {
        RemovePropA(dialog, "BoxChanges");
    }
    // Zero leaves each message to the dialog's own handling.
    return 0;
}

FontValue ChosenFont(const LOGFONTA& chosen, COLORREF chosenColor, const LOGFONTA& initial,
                     const FontValue& initialFont, const BoxChanges& changes, int pixelsPerInch)
{
    FontValue font;
    font.faceName = chosen.lfFaceName;
    // Any weight above 400 counts as bold, so a medium face of 500 does too.
    font.style = (chosen.lfWeight > FW_NORMAL ? FontStyleBold : 0) |
                 (chosen.lfItalic ? FontStyleItalic : 0) |
                 (chosen.lfUnderline ? FontStyleUnderline : 0) |
                 (chosen.lfStrikeOut ? FontStyleStrikeout : 0);
    const bool otherFace = !LocaleEqual(chosen.lfFaceName, initial.lfFaceName, LetterCase::Ignored);
    // The initial charset stays unless the user picked a script or another face; case differences
    // in the face name do not count as another face.
    font.charset = (changes.charset || otherFace) ? chosen.lfCharSet : initialFont.charset;
    font.color = changes.color ? static_cast<ColorNumber>(chosenColor) : initialFont.color;
    // Reverses InitialLogFont: a height of -16 at 96 pixels per inch gives 12 points again.
    font.sizeInPoints = -MulDiv(chosen.lfHeight, 72, pixelsPerInch);
    return font;
}

// The index order is what readers of the result rely on: colour, face, size, style, charset.
void WriteFont(const std::string& base, const FontValue& font)
{
    SetIndexedVariable(0, base, ColorToRgbText(font.color));
    SetIndexedVariable(1, base, font.faceName);
    SetIndexedVariable(2, base, std::to_string(font.sizeInPoints));
    SetIndexedVariable(3, base, FontStyleToText(font.style));
    SetIndexedVariable(4, base, CharsetToText(font.charset));
}

}  // namespace

uint8_t FontDialogActionExec(const char* fontText, const char* resultBase)
{
    const FontValue initialFont = TextToFont(fontText);
    const int pixelsPerInch = ScreenDeviceCaps(LOGPIXELSY);
    const LOGFONTA initial = InitialLogFont(initialFont, pixelsPerInch);
    // The dialog writes into this copy, which leaves the initial record intact for the face
    // comparison in ChosenFont.
    LOGFONTA chosen = initial;
    BoxChanges changes;

    CHOOSEFONTA record = {};
    record.lStructSize = sizeof record;
    record.lpLogFont = &chosen;
    record.Flags = CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    record.rgbColors = static_cast<COLORREF>(initialFont.color);
    // The hook writes through this pointer, so the changes must live until ChooseFontA returns.
    record.lCustData = reinterpret_cast<LPARAM>(&changes);
    record.lpfnHook = CallbackEdge<FontDialogHook>;

    BOOL chosenOk;
    {
        // The inner block ends the modal scope before any result variable is written.
        ModalScope modal;
        chosenOk = ChooseFontA(&record);
    }
    // ChooseFontA returns zero for a cancel and for an error alike, so both store FalseText in the
    // base variable itself.
    if (chosenOk)
        WriteFont(resultBase, ChosenFont(chosen, record.rgbColors, initial, initialFont, changes, pixelsPerInch));
    else
        SetVariable(resultBase, FalseText);
    return 1;
}

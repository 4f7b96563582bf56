// bvColorDialog: lets the user choose a colour and keeps the dialog's custom colours.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "actions.h"
#include "callback_edge.h"
#include "colour_font.h"
#include "failure.h"
#include "modal_dialog.h"
#include "option_flags.h"
#include "text.h"
#include "variables.h"
#include "wide_text.h"

namespace {

constexpr int CustomColorCount = 16;
constexpr COLORREF NoCustomColor = 0xFFFFFFFF;

// Searched in this order; "cdPreventFullOpen" does not hold "cdFullOpen".
const FlagWord<DWORD> FlagWords[] = {
    {L"cdFullOpen", CC_FULLOPEN},
    {L"cdAnyColor", CC_ANYCOLOR},
    {L"cdSolidColor", CC_SOLIDCOLOR},
    {L"cdPreventFullOpen", CC_PREVENTFULLOPEN},
};

// One or more hexadecimal digits worth at most FFFFFFFF, and nothing else;
// anything else ends the action before the dialog opens.
COLORREF CustomColorValue(const std::string& text)
{
    uint64_t value = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            throw std::runtime_error("'" + text + "' is not a valid custom colour");
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu)
            throw std::runtime_error("'" + text + "' is not a valid custom colour");
    }
    return static_cast<COLORREF>(value);
}

std::string CustomColorText(COLORREF value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(value));
    return text;
}

// All sixteen are read before any is converted, so a bad one ends the
// action before the dialog opens.
void ReadCustomColors(const std::string& base, COLORREF (&colors)[CustomColorCount])
{
    std::string texts[CustomColorCount];
    for (int k = 0; k < CustomColorCount; ++k)
        texts[k] = GetVariable(base + std::to_string(k));
    for (int k = 0; k < CustomColorCount; ++k)
        colors[k] = texts[k].empty() ? NoCustomColor : CustomColorValue(texts[k]);
}

void WriteCustomColors(const std::string& base, const COLORREF (&colors)[CustomColorCount])
{
    for (int k = 0; k < CustomColorCount; ++k)
        SetIndexedVariable(k, base, CustomColorText(colors[k]));
}

ColorNumber InitialColor(const std::string& text)
{
    if (IsBlankAsWideText(text))
        return 0;
    const ColorNumber color = RgbTextToColor(text);
    return color == NoColor ? 0 : color;
}

// A negative value (components out of range) names a system colour by its
// lowest byte.
COLORREF DialogColor(ColorNumber color)
{
    return color < 0 ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color);
}

UINT_PTR ColorDialogHook(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG)
        PlaceOnFirstMonitor(dialog);
    return 0;
}

}  // namespace

uint8_t ColorDialogActionExec(const char* initialColor, const char* options, const char* customBase,
                              const char* resultVariable)
{
    const bool keepsCustomColors = !IsBlankAsWideText(customBase);
    COLORREF customColors[CustomColorCount];
    for (COLORREF& color : customColors)
        color = NoCustomColor;
    if (keepsCustomColors)
        ReadCustomColors(customBase, customColors);

    CHOOSECOLORA record = {};
    record.lStructSize = sizeof record;
    record.rgbResult = DialogColor(InitialColor(initialColor));
    record.lpCustColors = customColors;
    record.Flags = CC_RGBINIT | CC_ENABLEHOOK | OptionFlagsIn(options, FlagWords);
    record.lpfnHook = CallbackEdge<ColorDialogHook>;

    BOOL chosen;
    {
        ModalScope modal;
        chosen = ChooseColorA(&record);
    }
    if (!chosen) {
        SetVariable(resultVariable, FalseText);
        return 1;
    }
    SetVariable(resultVariable, ColorToRgbText(static_cast<ColorNumber>(record.rgbResult)));
    if (keepsCustomColors)
        WriteCustomColors(customBase, customColors);
    return 1;
}

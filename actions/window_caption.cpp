#include "window_caption.h"

#include <windows.h>

#include <optional>

#include "failure.h"
#include "variables.h"
#include "whole_number.h"
#include "window_number.h"

namespace {

const LONG CaptionBits = WS_CAPTION;  // WS_BORDER | WS_DLGFRAME

LONG ChangedStyle(LONG style, CaptionChange change)
{
    return change == CaptionChange::Hide ? (style & ~CaptionBits) : (style | CaptionBits);
}

// GetWindowLongA and SetWindowLongA answer a style (the previous one for the
// write), which may itself be 0: only the error code, cleared before the
// call, tells a failure apart.  None for a failure.
template <typename StyleCall>
std::optional<LONG> StyleAnswer(StyleCall call)
{
    SetLastError(ERROR_SUCCESS);
    const LONG style = call();
    if (style == 0 && GetLastError() != ERROR_SUCCESS)
        return std::nullopt;
    return style;
}

std::optional<LONG> ReadStyle(HWND window)
{
    return StyleAnswer([window] { return GetWindowLongA(window, GWL_STYLE); });
}

bool WriteStyle(HWND window, LONG style)
{
    return StyleAnswer([window, style] { return SetWindowLongA(window, GWL_STYLE, style); }).has_value();
}

// The frame is drawn again for the new style; the window also comes to the
// top of the Z order, without being activated.
void RedrawFrame(HWND window)
{
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
}

}  // namespace

uint8_t ChangeWindowCaption(ActionId action, const std::string& handleText, const std::string& resultVariable,
                            CaptionChange change)
{
    const std::optional<int32_t> number = ParseWholeNumber(handleText);
    if (!number)
        return ReportFailure(InvalidArgumentsMessage(action), resultVariable);
    const HWND window = WindowFromNumber(*number);
    // A style that could not be read is not written: the caption bits alone
    // would replace every other bit, WS_VISIBLE among them.
    const std::optional<LONG> style = ReadStyle(window);
    if (!style || !WriteStyle(window, ChangedStyle(*style, change)))
        return ReportLastError(resultVariable);
    RedrawFrame(window);
    SetVariable(resultVariable, TrueText);
    return 1;
}

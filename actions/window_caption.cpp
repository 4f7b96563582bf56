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

// SetWindowLongA answers the previous style, which may itself be 0: only the
// error code, cleared before the call, tells a failure apart.
bool WriteStyle(HWND window, LONG style)
{
    SetLastError(ERROR_SUCCESS);
    return SetWindowLongA(window, GWL_STYLE, style) != 0 || GetLastError() == ERROR_SUCCESS;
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
    if (!WriteStyle(window, ChangedStyle(GetWindowLongA(window, GWL_STYLE), change)))
        return ReportLastError(resultVariable);
    RedrawFrame(window);
    SetVariable(resultVariable, TrueText);
    return 1;
}

// bvShowAppCaption: restores the caption of a window given by its handle.
#include "actions.h"
#include "window_caption.h"

uint8_t ShowAppCaptionActionExec(const char* windowHandle, const char* resultVariable)
{
    return ChangeWindowCaption(ShowAppCaptionId, windowHandle, resultVariable, CaptionChange::Show);
}

// bvHideAppCaption: removes the caption of a window given by its handle.
#include "actions.h"
#include "window_caption.h"

uint8_t HideAppCaptionActionExec(const char* windowHandle, const char* resultVariable)
{
    return ChangeWindowCaption(HideAppCaptionId, windowHandle, resultVariable, CaptionChange::Hide);
}

// bvScreenShot: saves a picture of the whole screen as a bitmap file.
#include "actions.h"
#include "failure.h"
#include "shots_utilities.h"

uint8_t ScreenShotActionExec(const char* path, const char* resultVariable)
{
    return ReportSystemOutcome(CaptureDesktopWindow(path), resultVariable);
}

// bvActiveShot: saves a picture of the foreground window as a bitmap file.
#include "actions.h"
#include "failure.h"
#include "shots_utilities.h"

uint8_t ActiveShotActionExec(const char* path, const char* resultVariable)
{
    return ReportSystemOutcome(CaptureForegroundWindow(path), resultVariable);
}

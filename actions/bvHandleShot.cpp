// bvHandleShot: saves a picture of the window of a given handle as a bitmap file.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "actions.h"
#include "failure.h"
#include "shots_utilities.h"
#include "whole_number.h"
#include "window_number.h"

uint8_t HandleShotActionExec(const char* path, const char* handle, const char* resultVariable)
{
    const std::optional<int32_t> number = ParseWholeNumber(handle);
    if (!number)
        return ReportFailure(InvalidArgumentsMessage(HandleShotId), resultVariable);
    return ReportSystemOutcome(CaptureWindowToFile(WindowFromNumber(*number), path), resultVariable);
}

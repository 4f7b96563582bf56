// bvWipeFile: overwrites an existing file with random bytes, then deletes it.
#include <windows.h>

#include <cstdint>

#include "actions.h"
#include "failure.h"
#include "paths.h"
#include "variables.h"
#include "whole_number.h"
#include "wipe.h"

namespace {

// Any whole number, reduced to its low eight bits (-1 gives 255, 256 gives
// 0); anything else gives 1.
uint8_t PassesNumber(const char* passes)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(WholeNumberOr(passes, 1)) & 0xFF);
}

}  // namespace

uint8_t WipeFileActionExec(const char* path, const char* passes, const char* resultVariable)
{
    if (!FileExists(path))
        return ReportFailure(FileNotExistsMessage(path), resultVariable);
    // A file that cannot be opened exclusively ends the action here, unreported.
    if (DWORD error = WipeAndDeleteFile(path, PassesNumber(passes)))
        return ReportFailure(SystemErrorText(error), resultVariable);
    SetVariable(resultVariable, TrueText);
    return 1;
}

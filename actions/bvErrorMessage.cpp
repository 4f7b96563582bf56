// bvErrorMessage: the system's message text of an error code.
#include <windows.h>

#include <optional>

#include "actions.h"
#include "failure.h"
#include "variables.h"
#include "whole_number.h"

uint8_t ErrorMessageActionExec(const char* code, const char* resultVariable)
{
    const std::optional<int32_t> number = ParseWholeNumber(code);
    if (!number)
        return ReportFailure(InvalidArgumentsMessage(ErrorMessageId), resultVariable);
    // A negative or hexadecimal code stands for its 32-bit pattern.
    SetVariable(resultVariable, SystemErrorText(static_cast<DWORD>(*number)));
    return 1;
}

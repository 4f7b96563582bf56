#include "path_forms.h"

#include "failure.h"
#include "paths.h"
#include "variables.h"

uint8_t AnswerPathForm(const char* path, const char* resultVariable, PathConversion convert)
{
    if (!FileExists(path))
        return ReportFailure(FileNotExistsMessage(path), resultVariable);
    char buffer[MAX_PATH + 1] = "";
    const DWORD length = convert(path, buffer, sizeof buffer);
    if (length == 0)
        return ReportLastError(resultVariable);
    // A form too long for the buffer comes back as the size it would need,
    // with nothing filled in.
    if (length >= sizeof buffer)
        return ReportFailure(SystemErrorText(ERROR_FILENAME_EXCED_RANGE), resultVariable);
    SetVariable(resultVariable, buffer);
    return 1;
}

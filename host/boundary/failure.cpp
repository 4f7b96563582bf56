#include "failure.h"

#include <stdexcept>

#include "string_table.h"
#include "text.h"
#include "variables.h"

const char* const TrueText = "True";
const char* const FalseText = "False";

std::string InvalidArgumentsMessage(ActionId id)
{
    return "Invalid \"" + ActionName(id) + "\" action arguments";
}

std::string FileNotExistsMessage(const std::string& path)
{
    return "The file \"" + path + "\" not exists";
}

std::string PathNotExistsMessage(const std::string& path)
{
    return "The path \"" + path + "\" not exists";
}

std::string SystemErrorText(DWORD code)
{
    char buffer[256];
    // No insert arguments are supplied, so placeholders in a message must stay as they are.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                      FORMAT_MESSAGE_ARGUMENT_ARRAY,
                                  nullptr, code, 0, buffer, sizeof buffer, nullptr);
    // FormatMessageA returns 0 when it fails, for instance on a code without a message, and the
    // text is then empty.
    std::string text(buffer, length < sizeof buffer ? length : 0);
    while (!text.empty() && (text.back() == '.' || IsBlankChar(static_cast<unsigned char>(text.back()))))
        text.pop_back();
    return text;
}

std::string ComErrorText(HRESULT result)
{
    // 0x80070005 carries the Windows facility and is looked up as 5; 0x80004005 does not and is
    // looked up whole.
    const DWORD code = HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result)
                                                                   : static_cast<DWORD>(result);
    return SystemErrorText(code);
}

uint8_t ReportFailure(const std::string& message, const std::string& resultVariable)
{
    SetVariable("LastError", message);
    SetVariable(resultVariable, FalseText);
    return 0;
}

void ThrowLastError()
{
    throw std::runtime_error(SystemErrorText(GetLastError()));
}

DWORD LastErrorOfFailedCall()
{
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? code : ERROR_GEN_FAILURE;
}

uint8_t ReportLastError(const std::string& resultVariable)
{
    const DWORD code = GetLastError();  // before anything else can change it
    return ReportFailure(SystemErrorText(code), resultVariable);
}

uint8_t ReportSystemOutcome(bool succeeded, const std::string& resultVariable)
{
    // The last error is read only here, so no other Windows call may come between the failed one
    // and this function.
    if (!succeeded)
        return ReportLastError(resultVariable);
    // Success leaves "LastError" as it was.
    SetVariable(resultVariable, TrueText);
    return 1;
}

// How actions report a failure: the message goes to the publication variable
// "LastError", then "False" to the result variable where there is one.
#ifndef BV_FAILURE_H
#define BV_FAILURE_H

#include <windows.h>

#include <string>

#include "calling_convention.h"

extern const char* const TrueText;   // "True"
extern const char* const FalseText;  // "False"
inline const char* BooleanText(bool value) { return value ? TrueText : FalseText; }

std::string InvalidArgumentsMessage(ActionId id);  // names the action as registered
std::string FileNotExistsMessage(const std::string& path);
std::string PathNotExistsMessage(const std::string& path);
std::string SystemErrorText(DWORD code);  // without its trailing dots and blanks
// SystemErrorText of a failed COM call; a Windows error code that the result
// carries (facility FACILITY_WIN32) is looked up as itself.
std::string ComErrorText(HRESULT result);

// Writes "LastError", then "False" to resultVariable (unless blank); returns 0.
uint8_t ReportFailure(const std::string& message, const std::string& resultVariable = "");

// Ends the action with the system message text of the last Windows error,
// for the failures that are not reported in "LastError" (the guard of the
// dispatch ends the call), or that a handler of the action catches.
[[noreturn]] void ThrowLastError();

// The last Windows error after a call that failed, or ERROR_GEN_FAILURE when
// the call left none: a failure never reads as ERROR_SUCCESS.  Clear the
// code before the call, so that a stale one is not taken for the call's.
DWORD LastErrorOfFailedCall();

// ReportFailure with the system message text of the last Windows error; call
// it right after the call that failed.
uint8_t ReportLastError(const std::string& resultVariable = "");

// "True" and 1 after a Windows call that succeeded, else ReportLastError.
uint8_t ReportSystemOutcome(bool succeeded, const std::string& resultVariable);

#endif

// bvBase64DecodeStr: the text whose bytes a Base64 text holds.
#include "actions.h"
#include "base64.h"
#include "caught_error.h"
#include "failure.h"
#include "text.h"
#include "variables.h"

uint8_t Base64DecodeStrActionExec(const char* base64Text, const char* resultVariable)
{
    // The host takes the decoded bytes up to the first zero byte.
    if (auto error = ErrorRaisedBy([&] { SetVariable(resultVariable, Base64Decode(TextView(base64Text))); }))
        return ReportFailure(*error, resultVariable);
    return 1;
}

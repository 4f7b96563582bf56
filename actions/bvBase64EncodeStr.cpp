// bvBase64EncodeStr: the Base64 text of a text's bytes.
#include "actions.h"
#include "base64.h"
#include "caught_error.h"
#include "failure.h"
#include "text.h"
#include "variables.h"

uint8_t Base64EncodeStrActionExec(const char* text, const char* resultVariable)
{
    if (auto error = ErrorRaisedBy([&] { SetVariable(resultVariable, Base64Encode(TextView(text))); }))
        return ReportFailure(*error, resultVariable);
    return 1;
}

// bvUrlDecode: decodes a percent-encoded text; a bad escape gives the empty text.
#include "actions.h"
#include "text.h"
#include "url_coding.h"
#include "variables.h"

uint8_t UrlDecodeActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, UrlDecodeText(TextView(text)));
    return 1;
}

// bvUrlEncode: percent-encodes a text for use in a URL.
#include "actions.h"
#include "text.h"
#include "url_coding.h"
#include "variables.h"

uint8_t UrlEncodeActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, UrlEncodeText(TextView(text)));
    return 1;
}

// bvDequotedStr: a quoted text out of its quotes, each doubled quote made one.
#include "actions.h"
#include "double_byte.h"
#include "quoting.h"
#include "variables.h"

uint8_t DequotedStrActionExec(const char* text, const char* quote, const char* resultVariable)
{
    SetVariable(resultVariable, DequotedText(text, quote, AnsiCharacters()));
    return 1;
}

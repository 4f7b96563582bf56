// bvQuotedStr: a text in quotes, with the quotes inside it doubled.
#include "actions.h"
#include "double_byte.h"
#include "quoting.h"
#include "variables.h"

uint8_t QuotedStrActionExec(const char* text, const char* quote, const char* resultVariable)
{
    SetVariable(resultVariable, QuotedText(text, quote, AnsiCharacters()));
    return 1;
}

// bvQuotedStr: a text in quotes, with the quotes inside it doubled.
#include "actions.h"
#include "double_byte.h"
#include "variables.h"

namespace {

std::string Quoted(const std::string& text, const std::string& quote)
{
    if (quote.size() != 1)
        return text;
    const char q = quote[0];
    const AnsiCharacters characters;
    std::string result(1, q);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characters.LengthAt(text, i);
        result.append(text, i, length);
        if (length == 1 && text[i] == q)
            result += q;
        i += length;
    }
    return result + q;
}

}  // namespace

uint8_t QuotedStrActionExec(const char* text, const char* quote, const char* resultVariable)
{
    SetVariable(resultVariable, Quoted(text, quote));
    return 1;
}

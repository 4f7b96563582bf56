// bvReverseStr: the characters of a text in reverse order.
#include "actions.h"
#include "double_byte.h"
#include "variables.h"

namespace {

// A double-byte character keeps its two bytes in their order.
std::string Reversed(const std::string& text)
{
    const AnsiCharacters characters;
    std::string result(text.size(), '\0');
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characters.LengthAt(text, i);
        end -= length;
        result.replace(end, length, text, i, length);
        i += length;
    }
    return result;
}

}  // namespace

uint8_t ReverseStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, Reversed(text));
    return 1;
}

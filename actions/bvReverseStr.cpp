// bvReverseStr: the characters of a text in reverse order.
#include <algorithm>
#include <string_view>

#include "actions.h"
#include "double_byte.h"
#include "text.h"
#include "variables.h"

namespace {

// A double-byte character keeps its two bytes in their order.
std::string Reversed(std::string_view text)
{
    const AnsiCharacters characters;
    std::string result(text.size(), '\0');
    if (!characters.HasLeadBytes()) {
        std::reverse_copy(text.begin(), text.end(), result.begin());
        return result;
    }
    char* end = result.data() + result.size();
    for (std::size_t i = 0; i < text.size();) {
        if (characters.LengthAt(text, i) == 2) {
            end -= 2;
            end[0] = text[i++];
            end[1] = text[i++];
        } else {
            *--end = text[i++];
        }
    }
    return result;
}

}  // namespace

uint8_t ReverseStrActionExec(const char* text, const char* resultVariable)
{
    SetVariable(resultVariable, Reversed(TextView(text)));
    return 1;
}

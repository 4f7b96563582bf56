/*
 * Cuts a text's head or tail, clamping the count in 64 bits before narrowing it.
 */
#include "string_helpers.h"

#include <algorithm>

std::string FirstBytes(const std::string& text, int64_t count)
{
    if (count <= 0)
        return {};
    return text.substr(0, static_cast<std::size_t>(std::min<int64_t>(count, text.size())));
}

std::string LastBytes(const std::string& text, int64_t count)
{
    if (count <= 0)
        return {};
    // "abcdef" with 2 starts at 6 - 2 = 4 and gives "ef".
    return text.substr(text.size() - static_cast<std::size_t>(std::min<int64_t>(count, text.size())));
}

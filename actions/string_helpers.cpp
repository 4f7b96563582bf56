#include "string_helpers.h"

#include <algorithm>

std::string_view FirstBytes(std::string_view text, int64_t count)
{
    if (count <= 0)
        return {};
    return text.substr(0, static_cast<std::size_t>(std::min<int64_t>(count, text.size())));
}

std::string_view LastBytes(std::string_view text, int64_t count)
{
    if (count <= 0)
        return {};
    return text.substr(text.size() - static_cast<std::size_t>(std::min<int64_t>(count, text.size())));
}

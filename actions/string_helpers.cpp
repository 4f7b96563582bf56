#include "string_helpers.h"

#include <windows.h>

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

namespace {

// CompareStringA refuses a null pointer even with a length of 0.
const char* Characters(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

}  // namespace

bool LocaleEqual(std::string_view a, std::string_view b)
{
    return CompareStringA(LOCALE_USER_DEFAULT, 0, Characters(a), static_cast<int>(a.size()), Characters(b),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

#include "string_helpers.h"

#include <windows.h>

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
    return text.substr(text.size() - static_cast<std::size_t>(std::min<int64_t>(count, text.size())));
}

bool LocaleEqual(const std::string& a, const std::string& b)
{
    return CompareStringA(LOCALE_USER_DEFAULT, 0, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

namespace {

std::wstring ToWide(const std::string& text)
{
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), size, &wide[0], length);
    return wide;
}

std::string FromWide(const std::wstring& wide)
{
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, &text[0], length, nullptr, nullptr);
    return text;
}

bool IsWideBlank(wchar_t c) { return c <= 32; }

}  // namespace

std::string TrimAnsiText(const std::string& text, TrimEnds ends)
{
    const std::wstring wide = ToWide(text);
    auto first = wide.begin();
    auto last = wide.end();
    if (ends != TrimEnds::End)
        first = std::find_if_not(first, last, IsWideBlank);
    if (ends != TrimEnds::Start)
        while (last != first && IsWideBlank(*(last - 1)))
            --last;
    return FromWide(std::wstring(first, last));
}

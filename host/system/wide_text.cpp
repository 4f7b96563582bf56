#include "wide_text.h"

#include <windows.h>

#include <algorithm>

std::wstring WideText(const std::string& text)
{
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string AnsiText(const std::wstring& text)
{
    int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                     nullptr, nullptr);
    std::string ansi(length > 0 ? length : 0, '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), length,
                            nullptr, nullptr);
    return ansi;
}

bool IsBlankAsWideText(const std::string& text)
{
    for (wchar_t c : WideText(text))
        if (c > L' ')
            return false;
    return true;
}

std::string TrimAsWideText(const std::string& text, TrimEnds ends)
{
    const std::wstring wide = WideText(text);
    auto isBlank = [](wchar_t c) { return c <= L' '; };
    auto first = wide.begin();
    auto last = wide.end();
    if (ends != TrimEnds::End)
        first = std::find_if_not(first, last, isBlank);
    if (ends != TrimEnds::Start)
        while (last != first && isBlank(*(last - 1)))
            --last;
    return AnsiText(std::wstring(first, last));
}

/*
 * Converts between 8-bit and 16-bit text with two calls, one that measures and one that fills a
 * buffer of that size. Trimming and the blank test work on the 16-bit form. AnsiPath is stricter:
 * it accepts a conversion only if no character was replaced, first of the path itself, then of its
 * short form.
 */
#include "wide_text.h"

#include <windows.h>

#include <algorithm>

std::wstring WideText(const std::string& text)
{
    // The length is passed, so no terminating NUL is counted; for an empty text the call returns 0
    // and the result is empty.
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

namespace {

// The text exactly, or nothing when a character has no 8-bit form.
std::optional<std::string> ExactAnsiText(const std::wstring& text)
{
    if (text.empty() || GetACP() == CP_UTF8)
        return AnsiText(text);  // UTF-8 carries every character, and takes neither flag nor check
    BOOL replaced = FALSE;
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, nullptr, &replaced);
    // WC_NO_BEST_FIT_CHARS turns look-alikes into the default character, so they set replaced as
    // well.
    if (length <= 0 || replaced)
        return std::nullopt;
    std::string ansi(length, '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

std::wstring ShortPath(const std::wstring& path)
{
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0)
        return {};
    std::wstring shortPath(size, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), size);
    // The size from the first call includes the terminating NUL, the length from the second does
    // not. A length of size or more means the short path grew between the calls, and the result is
    // then empty.
    shortPath.resize(length < size ? length : 0);
    return shortPath;
}

}  // namespace

std::optional<std::string> AnsiPath(const std::wstring& path)
{
    if (std::optional<std::string> exact = ExactAnsiText(path))
        return exact;
    const std::wstring shortPath = ShortPath(path);
    if (shortPath.empty())
        return std::nullopt;
    return ExactAnsiText(shortPath);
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
    // Stops at first, so a text of blanks alone becomes empty.
    if (ends != TrimEnds::Start)
        while (last != first && isBlank(*(last - 1)))
            --last;
    return AnsiText(std::wstring(first, last));
}

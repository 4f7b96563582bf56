/*
 * Converts in two calls each way, the first asking for the length and the second filling a string
 * of that size. Lengths are passed explicitly, so zero bytes inside a text are converted and no
 * terminator is added. An empty text or a failed conversion gives an empty result.
 */
#include "wide_text.h"

#include <windows.h>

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

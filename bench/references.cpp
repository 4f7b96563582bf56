#include "references.h"

#include <windows.h>

#include "baselines.h"

namespace {

bool IsLead(char byte)
{
    static const bool doubleByteSystem = GetSystemMetrics(SM_DBCSENABLED) != 0;
    return doubleByteSystem && IsDBCSLeadByte(static_cast<BYTE>(byte));
}

}  // namespace

std::string PlainReversed(const std::string& text)
{
    std::string reversed(text.size(), '\0');
    for (std::size_t at = 0, length; at < text.size(); at += length) {
        length = IsLead(text[at]) && at + 1 < text.size() ? 2 : 1;
        text.copy(&reversed[text.size() - at - length], length, at);
    }
    return reversed;
}

std::string PlainTrimmed(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    std::size_t start = 0, end = wide.size();
    while (start < end && wide[start] <= L' ')
        ++start;
    while (end > start && wide[end - 1] <= L' ')
        --end;
    wide = wide.substr(start, end - start);
    std::string back(wide.size() * 2, '\0');
    back.resize(WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), back.data(),
                                    static_cast<int>(back.size()), nullptr, nullptr));
    return back;
}

bool PlainStartsWith(const std::string& text, const std::string& start)
{
    return SameForLocale(std::string_view(text).substr(0, start.size()), start);
}

bool PlainEndsWith(const std::string& text, const std::string& end)
{
    if (end.empty() || end.size() > text.size())
        return false;
    // The end may not begin on the second byte of a character.
    const std::size_t first = text.size() - end.size();
    std::size_t leads = 0;
    while (leads < first && IsLead(text[first - 1 - leads]))
        ++leads;
    return leads % 2 == 0 && SameForLocale(std::string_view(text).substr(first), end);
}

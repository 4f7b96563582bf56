#include "wide_text.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "failure.h"

namespace {

// The conversions take a length as an int; a longer text is refused as one
// too large to hold.
int ConversionLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("the text is too long to convert");
    return static_cast<int>(size);
}

}  // namespace

std::wstring WideText(std::string_view text)
{
    if (text.empty())
        return {};  // which the conversion would refuse
    const int size = ConversionLength(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        ThrowLastError();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length) != length)
        ThrowLastError();
    return wide;
}

std::string AnsiText(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = ConversionLength(text.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        ThrowLastError();
    std::string ansi(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(CP_ACP, 0, text.data(), size, ansi.data(), length, nullptr, nullptr) != length)
        ThrowLastError();
    return ansi;
}

namespace {

// The text exactly, or nothing when a character has no 8-bit form.  UTF-8
// has one for every character but a lone surrogate, which it would replace;
// the other code pages would replace a character by a look-alike or by their
// default character.
std::optional<std::string> ExactAnsiText(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const bool utf8 = GetACP() == CP_UTF8;
    const UINT codePage = utf8 ? CP_UTF8 : CP_ACP;  // the flag is taken with this name only
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL replaced = FALSE;
    BOOL* replacedAnswer = utf8 ? nullptr : &replaced;  // UTF-8 refuses to answer it
    const int size = ConversionLength(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, replacedAnswer);
    if (length <= 0 || replaced)
        return std::nullopt;
    std::string ansi(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(codePage, flags, text.data(), size, ansi.data(), length, nullptr, nullptr) != length)
        ThrowLastError();
    return ansi;
}

std::wstring ShortPath(const std::wstring& path)
{
    const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
    if (size == 0)
        return {};
    std::wstring shortPath(size, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), size);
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

namespace {

bool IsBlankWide(wchar_t c)
{
    return c <= L' ';
}

// In a code page of one byte per character where every byte comes back
// from its 16-bit character unchanged, the conversion there and back changes
// no text, so the 8-bit text can be trimmed as it is.
class SingleByteRoundTrip {
public:
    SingleByteRoundTrip()
    {
        CPINFO info{};
        if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1)
            return;
        std::string bytes(256, '\0');
        for (unsigned byte = 0; byte < 256; ++byte)
            bytes[byte] = static_cast<char>(byte);
        const std::wstring wide = WideText(bytes);
        if (wide.size() != bytes.size() || AnsiText(wide) != bytes)
            return;
        for (unsigned byte = 0; byte < 256; ++byte)
            blank_[byte] = IsBlankWide(wide[byte]);
        holds_ = true;
    }

    bool Holds() const { return holds_; }
    bool IsBlank(char c) const { return blank_[static_cast<unsigned char>(c)]; }

private:
    bool holds_ = false;
    std::array<bool, 256> blank_{};
};

template <typename Char, typename IsBlank>
std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text, TrimEnds ends, IsBlank isBlank)
{
    auto first = text.begin();
    auto last = text.end();
    if (ends != TrimEnds::End)
        first = std::find_if_not(first, last, isBlank);
    if (ends != TrimEnds::Start)
        while (last != first && isBlank(*(last - 1)))
            --last;
    return text.substr(static_cast<std::size_t>(first - text.begin()), static_cast<std::size_t>(last - first));
}

}  // namespace

bool IsBlankAsWideText(const std::string& text)
{
    for (wchar_t c : WideText(text))
        if (!IsBlankWide(c))
            return false;
    return true;
}

std::string TrimAsWideText(std::string_view text, TrimEnds ends)
{
    // The code page stays what it was when the process started.
    static const SingleByteRoundTrip roundTrip;
    if (roundTrip.Holds())
        return std::string(Trimmed(text, ends, [](char c) { return roundTrip.IsBlank(c); }));
    const std::wstring wide = WideText(text);
    return AnsiText(Trimmed(std::wstring_view(wide), ends, IsBlankWide));
}

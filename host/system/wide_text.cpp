#include "wide_text.h"

#include <windows.h>

#include <cstring>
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
// has one for every character but a lone surrogate, which it refuses; the
// other code pages would replace a character by a look-alike or by their
// default character, and so refuse none.  Any other refusal is a failure.
std::optional<std::string> ExactAnsiText(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const bool utf8 = GetACP() == CP_UTF8;
    const UINT codePage = utf8 ? CP_UTF8 : CP_ACP;  // the flag is accepted with CP_UTF8 only
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    const int size = ConversionLength(text.size());
    auto convert = [&](char* ansi, int room, BOOL* replaced) {
        return WideCharToMultiByte(codePage, flags, text.data(), size, ansi, room, nullptr, replaced);
    };
    BOOL replaced = FALSE;
    const int length = convert(nullptr, 0, utf8 ? nullptr : &replaced);  // UTF-8 refuses to answer it
    if (length <= 0) {
        if (utf8 && GetLastError() == ERROR_NO_UNICODE_TRANSLATION)
            return std::nullopt;
        ThrowLastError();
    }
    if (replaced)
        return std::nullopt;
    std::string ansi(static_cast<std::size_t>(length), '\0');
    if (convert(ansi.data(), length, nullptr) != length)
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

namespace {

bool IsBlankWide(wchar_t c)
{
    return c <= L' ';
}

// The one 16-bit character that the bytes stand for, when it converts back
// to the same bytes.
std::optional<wchar_t> UnchangedCharacter(const char* bytes, int count)
{
    wchar_t wide[2];
    if (MultiByteToWideChar(CP_ACP, 0, bytes, count, wide, 2) != 1)
        return std::nullopt;
    char back[4];
    if (WideCharToMultiByte(CP_ACP, 0, wide, 1, back, sizeof back, nullptr, nullptr) != count ||
        std::memcmp(back, bytes, static_cast<std::size_t>(count)) != 0)
        return std::nullopt;
    return wide[0];
}

// The characters of the ANSI code page that come back unchanged, learnt
// from its conversions, one character at a time; nothing for a code page of
// longer characters (UTF-8, GB18030).
std::optional<UnchangedCharacters> LearnUnchangedCharacters()
{
    CPINFO info{};
    if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize > 2)
        return std::nullopt;
    using Kind = UnchangedCharacters::ByteKind;
    UnchangedCharacters::ByteKinds kinds;
    UnchangedCharacters::KeptPairs pairs;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char single = static_cast<char>(byte);
        if (IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(byte))) {
            kinds[byte] = Kind::Other;
            for (unsigned second = 0; second < 256; ++second) {
                const char pair[2] = {single, static_cast<char>(second)};
                const std::optional<wchar_t> character = UnchangedCharacter(pair, 2);
                pairs.set(byte * 256 + second, character && !IsBlankWide(*character));
            }
        } else {
            const std::optional<wchar_t> character = UnchangedCharacter(&single, 1);
            kinds[byte] = !character ? Kind::Other : IsBlankWide(*character) ? Kind::Blank : Kind::Kept;
        }
    }
    return UnchangedCharacters(kinds, pairs);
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
    static const std::optional<UnchangedCharacters> unchanged = LearnUnchangedCharacters();
    if (unchanged)
        if (const std::optional<std::string_view> trimmed = unchanged->TrimmedIfUnchanged(text, ends))
            return std::string(*trimmed);
    const std::wstring wide = WideText(text);
    return AnsiText(Trimmed(std::wstring_view(wide), ends, IsBlankWide));
}

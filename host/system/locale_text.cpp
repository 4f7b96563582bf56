#include "locale_text.h"

#include <windows.h>

#include "failure.h"

namespace {

DWORD ComparisonFlags(LetterCase letterCase)
{
    return letterCase == LetterCase::Ignored ? NORM_IGNORECASE : 0;
}

// CompareStringA refuses a null pointer even with a length of 0.
const char* Characters(std::string_view text)
{
    return text.empty() ? "" : text.data();
}

}  // namespace

bool LocaleEqual(std::string_view a, std::string_view b, LetterCase letterCase)
{
    // The same bytes are the same text for every locale; only texts whose
    // bytes differ need its judgement, which costs far more than a memcmp.
    if (a == b)
        return true;
    return CompareStringA(LOCALE_USER_DEFAULT, ComparisonFlags(letterCase), Characters(a),
                          static_cast<int>(a.size()), Characters(b), static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::string LocaleSortKey(std::string_view text, LetterCase letterCase)
{
    // Counted to its NUL: LCMapStringA takes no empty text by its length.
    const std::string terminated(text);
    const DWORD flags = LCMAP_SORTKEY | ComparisonFlags(letterCase);
    char key[256];
    int length = LCMapStringA(LOCALE_USER_DEFAULT, flags, terminated.c_str(), -1, key, sizeof key);
    if (length > 0)
        return std::string(key, length);
    length = LCMapStringA(LOCALE_USER_DEFAULT, flags, terminated.c_str(), -1, nullptr, 0);
    std::string longKey(length > 0 ? length : 0, '\0');
    if (length <= 0 || !LCMapStringA(LOCALE_USER_DEFAULT, flags, terminated.c_str(), -1, longKey.data(), length))
        ThrowLastError();
    return longKey;
}

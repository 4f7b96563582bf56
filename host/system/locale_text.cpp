/*
 * Compares by explicit lengths, so neither text needs an ending zero; a failed CompareStringA
 * returns 0 and counts as unequal.
 */
#include "locale_text.h"

#include <windows.h>

bool LocaleEqual(const std::string& a, const std::string& b, LetterCase letterCase)
{
    const DWORD flags = letterCase == LetterCase::Ignored ? NORM_IGNORECASE : 0;
    return CompareStringA(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

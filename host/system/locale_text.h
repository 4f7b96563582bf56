// Texts compared as the user's default locale orders them (CompareStringA).
#ifndef BV_LOCALE_TEXT_H
#define BV_LOCALE_TEXT_H

#include <string>

enum class LetterCase { Counts, Ignored };

// Equal for the user's default locale: accents count, and case as asked.
bool LocaleEqual(const std::string& a, const std::string& b, LetterCase letterCase = LetterCase::Counts);

#endif

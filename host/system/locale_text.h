// Texts compared as the user's default locale orders them (CompareStringA).
#ifndef BV_LOCALE_TEXT_H
#define BV_LOCALE_TEXT_H

#include <string>
#include <string_view>

enum class LetterCase { Counts, Ignored };

// Equal for the user's default locale: accents count, and case as asked.
// Texts of the same bytes are equal without asking the locale.
bool LocaleEqual(std::string_view a, std::string_view b, LetterCase letterCase = LetterCase::Counts);

// The locale's sort key (LCMapStringA, LCMAP_SORTKEY): two texts have the
// same key exactly when LocaleEqual with the same letter case finds them
// equal, so one look-up of a key stands for comparisons with many texts.
std::string LocaleSortKey(std::string_view text, LetterCase letterCase);

#endif

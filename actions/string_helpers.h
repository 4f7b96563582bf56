// Pieces, comparisons and trimming shared by the string actions.
#ifndef BV_STRING_HELPERS_H
#define BV_STRING_HELPERS_H

#include <cstdint>
#include <string>

// The first or last count bytes; the whole text when it is shorter, the empty
// text when count is 0 or negative.
std::string FirstBytes(const std::string& text, int64_t count);
std::string LastBytes(const std::string& text, int64_t count);

// Equal for the user's default locale (flags 0): case and accents count.
bool LocaleEqual(const std::string& a, const std::string& b);

// Trims the characters 0 to 32 at the chosen ends, working on the text's
// 16-bit characters in the ANSI code page and converting the rest back.
enum class TrimEnds { Both, Start, End };
std::string TrimAnsiText(const std::string& text, TrimEnds ends);

#endif

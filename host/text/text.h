// Blank tests and trimming of 8-bit texts: characters 0 to 32 are blanks.
#ifndef BV_TEXT_H
#define BV_TEXT_H

#include <string>
#include <string_view>

// A zero-terminated text as a view.  Its end is sought four bytes a round,
// faster than the library's strlen on the long texts a host may pass (the
// benchmark times the two), and nothing after the terminator is read.
std::string_view TextView(const char* text);

inline bool IsBlankChar(unsigned char c) { return c <= 32; }

// 0 to 15, or -1 for any other character.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(std::string_view text);
std::string TrimText(const std::string& text);
std::string TrimLeftText(const std::string& text);
std::string TrimRightText(const std::string& text);

#endif

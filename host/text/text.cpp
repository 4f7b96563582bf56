/*
 * Finds the end of zero-terminated texts and strips blanks from either end of a string. Trimming
 * returns new strings and leaves its argument alone, and a text of blanks only becomes empty.
 */
#include "text.h"

#include <algorithm>

// The text must not be null. Each byte is read only after the one before it proved not to be zero,
// which is why the four tests must keep their order. For "abcde" the second round starts at offset
// 4 and finds the zero at end[1], so the length is 5.
std::string_view TextView(const char* text)
{
    const char* end = text;
    for (;; end += 4) {
        if (end[0] == '\0')
            break;
        if (end[1] == '\0')
            return {text, static_cast<std::size_t>(end + 1 - text)};
        if (end[2] == '\0')
            return {text, static_cast<std::size_t>(end + 2 - text)};
        if (end[3] == '\0')
            return {text, static_cast<std::size_t>(end + 3 - text)};
    }
    return {text, static_cast<std::size_t>(end - text)};
}

// An empty text counts as blank, since all_of holds for an empty range.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsBlankChar(static_cast<unsigned char>(c)); });
}

std::string TrimLeftText(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && IsBlankChar(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

std::string TrimRightText(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && IsBlankChar(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(0, end);
}

std::string TrimText(const std::string& text)
{
    return TrimLeftText(TrimRightText(text));
}

/*
 * Tells single bytes from halves of double-byte characters by looking at the lead bytes around
 * them.
 */
#include "code_page_characters.h"

bool CodePageCharacters::IsSecondByte(const std::string& text, std::size_t index) const
{
    std::size_t leadRun = 0;
    while (leadRun < index && IsLeadByte(static_cast<unsigned char>(text[index - leadRun - 1])))
        ++leadRun;
    // After three lead bytes the first two form a pair and the third leads the byte at index.
    return leadRun % 2 == 1;
}

std::size_t CodePageCharacters::LengthAt(const std::string& text, std::size_t index) const
{
    return IsLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.size() ? 2 : 1;
}

bool CodePageCharacters::EndsWithSingle(const std::string& text, char c) const
{
    return !text.empty() && text.back() == c && !IsSecondByte(text, text.size() - 1);
}

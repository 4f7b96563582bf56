// Characters of 8-bit texts in a code page: where the code page has
// double-byte characters, a lead byte forms one character with the byte
// after it.
#ifndef BV_CODE_PAGE_CHARACTERS_H
#define BV_CODE_PAGE_CHARACTERS_H

#include <bitset>
#include <cstddef>
#include <string_view>

class CodePageCharacters {
public:
    using LeadBytes = std::bitset<256>;

    CodePageCharacters() = default;  // single bytes only
    explicit CodePageCharacters(const LeadBytes& leadBytes) : leadBytes_(leadBytes) {}

    bool IsLeadByte(unsigned char byte) const { return leadBytes_[byte]; }
    bool HasLeadBytes() const { return leadBytes_.any(); }

    // True when the byte at index is the second byte of a double-byte
    // character: the run of lead bytes directly before it has an odd length.
    bool IsSecondByte(std::string_view text, std::size_t index) const;

    // The length (1 or 2) of the character that starts at index.  A lead byte
    // at the very end, with nothing after it, is a character by itself.
    std::size_t LengthAt(std::string_view text, std::size_t index) const
    {
        return IsLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.size() ? 2 : 1;
    }

    // True when the text's last character is the single byte c by itself.
    bool EndsWithSingle(std::string_view text, char c) const;

private:
    LeadBytes leadBytes_;
};

#endif

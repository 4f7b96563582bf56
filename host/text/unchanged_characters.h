// Trimming an 8-bit text as its 16-bit copy is trimmed, without converting
// it.  For a code page of at most two bytes a character, tables learnt from
// the code page's own conversions tell which characters come back unchanged
// from the conversion to 16 bits and back, and which of those are blanks.
// These conversions take one character at a time, a lead byte together with
// the byte after it, so a text made only of such characters comes back as
// it is, and its blanks are single bytes: trimmed there and back, it is its
// own bytes without the blanks at its ends.  Any other text must take the
// conversions.
#ifndef BV_UNCHANGED_CHARACTERS_H
#define BV_UNCHANGED_CHARACTERS_H

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TrimEnds { Both, Start, End };

// The part of the text without the characters that isBlank takes at the
// chosen ends.
template <typename Char, typename IsBlank>
std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> text, TrimEnds ends, IsBlank isBlank)
{
    auto first = text.begin();
    auto last = text.end();
    if (ends != TrimEnds::End)
        first = std::find_if_not(first, last, isBlank);
    if (ends != TrimEnds::Start)
        while (last != first && isBlank(*(last - 1)))
            --last;
    return text.substr(static_cast<std::size_t>(first - text.begin()), static_cast<std::size_t>(last - first));
}

class UnchangedCharacters {
public:
    // What a byte is when no lead byte comes before it.
    enum class ByteKind : uint8_t {
        Kept,   // a character by itself that comes back unchanged, no blank
        Blank,  // the same, and a blank
        Other,  // a lead byte, or a byte that does not come back unchanged
    };
    using ByteKinds = std::array<ByteKind, 256>;
    // Indexed by lead byte times 256 plus second byte: set for the
    // two-byte characters that come back unchanged and are no blanks.
    using KeptPairs = std::bitset<65536>;

    UnchangedCharacters(const ByteKinds& kinds, const KeptPairs& pairs);

    // The text without the blanks at the chosen ends, or nothing when a
    // character of it would not come back unchanged.
    std::optional<std::string_view> TrimmedIfUnchanged(std::string_view text, TrimEnds ends) const;

private:
    bool IsKeptPair(unsigned char lead, unsigned char second) const
    {
        return pairs_[lead * 256u + second];
    }
    std::optional<std::string_view> TrimmedByCharacter(std::string_view text, TrimEnds ends) const;

    ByteKinds kinds_;
    KeptPairs pairs_;
    bool everyByteAlone_;      // no byte is Other: every text is single bytes that all come back
    bool printableAsciiKept_;  // 0x21 to 0x7F are all Kept
};

#endif

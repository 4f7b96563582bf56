#include "unchanged_characters.h"

#include "byte_lanes.h"

namespace {

// True when all four bytes of the word are 0x21 to 0x7F: a byte below 0x21
// sets its high bit in the difference (and a borrow out of it only sets
// more), a byte from 0x80 up has it already.
constexpr bool AllPrintableAscii(uint32_t word)
{
    return (((word - 0x21212121u) | word) & 0x80808080u) == 0;
}

using Kinds = UnchangedCharacters::ByteKinds;
using Kind = UnchangedCharacters::ByteKind;

bool AllOfKind(Kinds::const_iterator first, Kinds::const_iterator last, Kind kind)
{
    return std::all_of(first, last, [kind](Kind k) { return k == kind; });
}

}  // namespace

UnchangedCharacters::UnchangedCharacters(const ByteKinds& kinds, const KeptPairs& pairs)
    : kinds_(kinds),
      pairs_(pairs),
      everyByteAlone_(std::none_of(kinds.begin(), kinds.end(), [](Kind k) { return k == Kind::Other; })),
      printableAsciiKept_(AllOfKind(kinds.begin() + 0x21, kinds.begin() + 0x80, ByteKind::Kept))
{
}

std::optional<std::string_view> UnchangedCharacters::TrimmedIfUnchanged(std::string_view text,
                                                                        TrimEnds ends) const
{
    if (everyByteAlone_) {
        auto isBlank = [this](char c) { return kinds_[static_cast<unsigned char>(c)] == Kind::Blank; };
        return Trimmed(text, ends, isBlank);
    }
    return TrimmedByCharacter(text, ends);
}

// The characters are taken from the start, as the conversion takes them, and
// the ends of the part without blanks are noted on the way.
std::optional<std::string_view> UnchangedCharacters::TrimmedByCharacter(std::string_view text,
                                                                        TrimEnds ends) const
{
    const std::size_t size = text.size();
    std::size_t start = size;  // of the first character that is no blank
    std::size_t stop = 0;      // just after the last one
    for (std::size_t at = 0; at < size;) {
        std::size_t next;
        if (printableAsciiKept_ && size - at >= 4 && AllPrintableAscii(WordAt(text.data() + at))) {
            next = at + 4;
        } else {
            const auto byte = static_cast<unsigned char>(text[at]);
            const ByteKind kind = kinds_[byte];
            if (kind == ByteKind::Blank) {
                ++at;
                continue;
            }
            if (kind == ByteKind::Kept)
                next = at + 1;
            else if (at + 1 < size && IsKeptPair(byte, static_cast<unsigned char>(text[at + 1])))
                next = at + 2;
            else
                return std::nullopt;
        }
        start = std::min(start, at);
        stop = at = next;
    }
    if (start == size)
        return text.substr(size);  // blanks only
    const std::size_t first = ends == TrimEnds::End ? 0 : start;
    const std::size_t last = ends == TrimEnds::Start ? size : stop;
    return text.substr(first, last - first);
}

// Trimming a text as it stands when the tables say that every character of
// it comes back unchanged from the conversions, and refusing otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "unchanged_characters.h"

namespace {

using Kind = UnchangedCharacters::ByteKind;

// A double-byte code page like 932: lead bytes 81-9F and E0-FC, second bytes
// 40-7E and 80-FC; 80 and FD-FF change, and so does the pair 85 40.
UnchangedCharacters DoubleByteCodePage()
{
    UnchangedCharacters::ByteKinds kinds;
    UnchangedCharacters::KeptPairs pairs;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        const bool single = byte < 0x80 || (byte >= 0xA0 && byte < 0xE0);
        kinds[byte] = byte <= 0x20 ? Kind::Blank : single ? Kind::Kept : Kind::Other;
        for (unsigned second = 0; second < 256 && lead; ++second) {
            const bool isSecond = (second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFC);
            pairs[byte * 256 + second] = isSecond && !(byte == 0x85 && second == 0x40);
        }
    }
    return UnchangedCharacters(kinds, pairs);
}

struct TrimCase {
    std::string text;
    TrimEnds ends;
    std::optional<std::string> trimmed;
};

TEST(UnchangedCharacters, TrimsTextWhoseCharactersAllComeBack)
{
    const UnchangedCharacters codePage = DoubleByteCodePage();
    const std::nullopt_t changes = std::nullopt;
    const TrimCase cases[] = {
        {" \t ab c  ", TrimEnds::Both, "ab c"},
        {" \t ab c  ", TrimEnds::Start, "ab c  "},
        {" \t ab c  ", TrimEnds::End, " \t ab c"},
        {"", TrimEnds::Both, ""},
        {" \t\x01 ", TrimEnds::Start, ""},
        {" \t\x01 ", TrimEnds::End, ""},
        // Four bytes at a time, with blanks and pairs on either side of each word.
        {"abcd efgh\x82\xA0  ", TrimEnds::Both, "abcd efgh\x82\xA0"},
        {"  \x83\x5C" "abcdefg \x82" "abcd  ", TrimEnds::Both, "\x83\x5C" "abcdefg \x82" "abcd"},
        {"abcdefghijk\t", TrimEnds::End, "abcdefghijk"},
        // A second byte is taken with its lead byte, even a lead byte itself.
        {"\x88\x9F\x88\xA0 ", TrimEnds::End, "\x88\x9F\x88\xA0"},
        // A lead byte whose pair would change, or with nothing after it.
        {"ab\x83 ", TrimEnds::Both, changes},
        {"abcdefgh\x83", TrimEnds::Start, changes},
        {" \x85\x40 ", TrimEnds::Both, changes},
        {"\x83\x83\x83", TrimEnds::Both, changes},
        // A single byte that changes.
        {"abc\x80", TrimEnds::Both, changes},
        {"\xFF", TrimEnds::Both, changes},
    };
    for (const TrimCase& c : cases) {
        // In a buffer of its own size, so that a read past its end shows.
        const std::unique_ptr<char[]> exact(new char[c.text.size()]);
        c.text.copy(exact.get(), c.text.size());
        const std::optional<std::string_view> trimmed =
            codePage.TrimmedIfUnchanged(std::string_view(exact.get(), c.text.size()), c.ends);
        EXPECT_EQ(trimmed ? std::optional<std::string>(*trimmed) : std::nullopt, c.trimmed)
            << c.text << " at ends " << static_cast<int>(c.ends);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "byte_lanes.h"

namespace {

// Every byte in every position, beside neighbours that differ from the one
// sought by a single bit (the carries of a looser test would show there).
TEST(ByteLanes, FindExactlyTheBytesThatEqualTheOneSought)
{
    for (unsigned sought = 0; sought < 256; ++sought)
        for (unsigned byte = 0; byte < 256; ++byte)
            for (int lane = 0; lane < 4; ++lane) {
                const unsigned neighbour = sought ^ (1u << (byte % 8));
                uint32_t word = 0;
                for (int other = 0; other < 4; ++other)
                    word |= (other == lane ? byte : neighbour) << (8 * other);
                const uint32_t expected = byte == sought ? 0x80u << (8 * lane) : 0;
                ASSERT_EQ(LanesHolding(word, static_cast<unsigned char>(sought)), expected)
                    << "sought " << sought << ", byte " << byte << " in lane " << lane;
            }
}

// The words and the bytes after the last whole one, in texts of exactly
// their size (a read past the end would be reported under the sanitizers).
TEST(ByteLanes, CountsTheBytesOfATextFourAtATime)
{
    for (std::size_t size = 0; size <= 9; ++size)
        for (std::size_t at = 0; at < size; ++at) {
            std::unique_ptr<char[]> text(new char[size]);
            std::memset(text.get(), '%', size);
            text[at] = 'a';
            EXPECT_EQ(CountOf({text.get(), size}, 'a'), 1u) << "size " << size << ", at " << at;
            EXPECT_EQ(CountOf({text.get(), size}, '%'), size - 1) << "size " << size << ", at " << at;
        }
    EXPECT_EQ(CountOf("", '%'), 0u);
}

TEST(ByteLanes, CountsTheLanesFound)
{
    EXPECT_EQ(LaneCount(0), 0u);
    EXPECT_EQ(LaneCount(0x00800000u), 1u);
    EXPECT_EQ(LaneCount(0x80008000u), 2u);
    EXPECT_EQ(LaneCount(0x80808080u), 4u);
    EXPECT_EQ(LaneCount(LanesHolding(WordAt("|a||"), '|')), 3u);
}

}  // namespace

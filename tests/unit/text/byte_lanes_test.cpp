#include <gtest/gtest.h>

#include <cstdint>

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

TEST(ByteLanes, CountsTheLanesFound)
{
    EXPECT_EQ(LaneCount(0), 0u);
    EXPECT_EQ(LaneCount(0x00800000u), 1u);
    EXPECT_EQ(LaneCount(0x80008000u), 2u);
    EXPECT_EQ(LaneCount(0x80808080u), 4u);
    EXPECT_EQ(LaneCount(LanesHolding(WordAt("|a||"), '|')), 3u);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "random.h"

namespace {

std::vector<uint32_t> Draws(uint32_t n, int count)
{
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(RandomBelow(n));
    return values;
}

// The sequence from the state at load is fixed; publications may rely on it.
TEST(Random, FixedSequenceFromTheLoadState)
{
    RandomState = 0;
    EXPECT_EQ(Draws(10, 8), (std::vector<uint32_t>{0, 0, 8, 2, 2, 6, 3, 1}));
    RandomState = 0;
    EXPECT_EQ(Draws(256, 4), (std::vector<uint32_t>{0, 8, 220, 51}));
}

// Every draw takes one step of the sequence, whatever its range, even a
// range of one value.
TEST(Random, EveryDrawTakesOneStep)
{
    for (uint32_t n : {1u, 7u, 256u, 0xFFFFFFFFu}) {
        RandomState = 0;
        EXPECT_EQ(RandomBelow(n), 0u) << "n " << n;
        EXPECT_EQ(Draws(10, 7), (std::vector<uint32_t>{0, 8, 2, 2, 6, 3, 1})) << "after a draw below " << n;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "result_size.h"

namespace {

constexpr std::size_t Most = SIZE_MAX;
constexpr std::size_t Half = std::size_t{1} << (sizeof(std::size_t) * 4);  // its square wraps to 0

struct SizeCase {
    std::size_t a, b;
    bool fits;
};

const SizeCase SumCases[] = {
    {0, 0, true},
    {Most - 3, 3, true},
    {Most, 0, true},
    {Most - 3, 4, false},  // wraps to 0
    {4, Most - 3, false},
    {Most, Most, false},
};

const SizeCase ProductCases[] = {
    {0, Most, true},
    {Most, 1, true},
    {Most / 3, 3, true},
    {Most / 3 + 1, 3, false},  // wraps to 2: a small buffer for a huge result
    {Half, Half, false},       // wraps to 0
    {Most, Most, false},
};

TEST(ResultSize, SizesThatWouldWrapAreOutOfMemory)
{
    for (const SizeCase& c : SumCases) {
        if (c.fits)
            EXPECT_EQ(SizeSum(c.a, c.b), c.a + c.b) << c.a << " + " << c.b;
        else
            EXPECT_THROW(SizeSum(c.a, c.b), std::bad_alloc) << c.a << " + " << c.b;
    }
    for (const SizeCase& c : ProductCases) {
        if (c.fits)
            EXPECT_EQ(SizeProduct(c.a, c.b), c.a * c.b) << c.a << " * " << c.b;
        else
            EXPECT_THROW(SizeProduct(c.a, c.b), std::bad_alloc) << c.a << " * " << c.b;
    }
}

}  // namespace

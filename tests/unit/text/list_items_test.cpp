#include <gtest/gtest.h>

#include <string>

#include "list_items.h"
#include "split_text.h"

namespace {

// count items; every fourth named after its index, the others empty, so that
// a word may hold up to four separators.  The first item is `lead` bytes
// longer, which moves every separator to another place in its word.
std::string ListOf(uint32_t count, std::size_t lead)
{
    std::string list(lead, 'x');
    for (uint32_t i = 0; i < count; ++i) {
        if (i > 0)
            list += '|';
        if (i % 4 == 0)
            list += std::to_string(i);
    }
    return list;
}

bool NearAMark(uint32_t index)
{
    const uint32_t place = index % ListItems::ItemsPerMark;
    return place <= 1 || place >= ListItems::ItemsPerMark - 2;
}

// The items at both sides of each mark, and the last, as a plain split finds them.
TEST(ListItems, FindsTheItemsAtEachSideOfTheMarks)
{
    for (uint32_t count : {1u, 2u, 1023u, 1024u, 1025u, 2047u, 2048u, 2049u, 3073u}) {
        for (std::size_t lead = 0; lead < 4; ++lead) {
            const std::string list = ListOf(count, lead);
            TArrayStrings parts;
            SplitText("|", list, parts);
            const ListItems items(list);
            ASSERT_EQ(items.Count(), count) << "lead " << lead;
            for (uint32_t i = 0; i < count; ++i) {
                if (!NearAMark(i) && i + 1 < count)
                    continue;
                ASSERT_EQ(items.Item(i), parts[i]) << "item " << i << " of " << count << ", lead " << lead;
            }
        }
    }
}

TEST(ListItems, EmptyItemsAtTheEndsCount)
{
    const ListItems items("|a|");
    ASSERT_EQ(items.Count(), 3u);
    EXPECT_EQ(items.Item(0), "");
    EXPECT_EQ(items.Item(1), "a");
    EXPECT_EQ(items.Item(2), "");
    EXPECT_EQ(ListItems("").Count(), 1u);
}

}  // namespace

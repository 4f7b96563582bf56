// bvRandomFromStr: one item, drawn at random, of a list separated by "|".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "actions.h"
#include "byte_lanes.h"
#include "random.h"
#include "text.h"
#include "variables.h"

namespace {

constexpr char Separator = '|';
constexpr uint32_t ItemsPerMark = 1024;

// The items of a list: k separators make k + 1, empty ones counted.  The one
// pass that counts them notes where every 1024th begins, so that an item is
// found from the nearest note rather than by a second pass.
class ListItems {
public:
    explicit ListItems(std::string_view list) : list_(list)
    {
        std::size_t at = 0;
        // A word at a time, byte by byte only where a note falls.
        for (; at + 4 <= list.size(); at += 4) {
            const uint32_t found = LaneCount(LanesHolding(WordAt(list.data() + at), Separator));
            if ((count_ - 1) % ItemsPerMark + found >= ItemsPerMark)
                CountBytes(at, at + 4);
            else
                count_ += found;
        }
        CountBytes(at, list.size());
    }

    uint32_t Count() const { return count_; }

    std::string_view Item(uint32_t index) const
    {
        std::size_t start = marks_[index / ItemsPerMark];
        for (uint32_t skipped = index % ItemsPerMark; skipped > 0; --skipped)
            start = list_.find(Separator, start) + 1;
        return list_.substr(start, list_.find(Separator, start) - start);
    }

private:
    void CountBytes(std::size_t from, std::size_t to)
    {
        for (std::size_t at = from; at < to; ++at)
            if (list_[at] == Separator && count_++ % ItemsPerMark == 0)
                marks_.push_back(at + 1);
    }

    std::string_view list_;
    uint32_t count_ = 1;
    std::vector<std::size_t> marks_{0};  // where items 0, 1024, 2048... begin
};

}  // namespace

uint8_t RandomFromStrActionExec(const char* list, const char* resultVariable)
{
    const ListItems items(TextView(list));
    // Drawn even from a single item, so the sequence advances on every call.
    SetVariable(resultVariable, std::string(items.Item(RandomBelow(items.Count()))));
    return 1;
}

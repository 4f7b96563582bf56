#include "list_items.h"

#include "byte_lanes.h"

ListItems::ListItems(std::string_view list) : list_(list)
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

std::string_view ListItems::Item(uint32_t index) const
{
    std::size_t start = marks_[index / ItemsPerMark];
    for (uint32_t skipped = index % ItemsPerMark; skipped > 0; --skipped)
        start = list_.find(Separator, start) + 1;
    return list_.substr(start, list_.find(Separator, start) - start);
}

void ListItems::CountBytes(std::size_t from, std::size_t to)
{
    for (std::size_t at = from; at < to; ++at)
        if (list_[at] == Separator && count_++ % ItemsPerMark == 0)
            marks_.push_back(at + 1);
}

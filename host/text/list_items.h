// The items of a list separated by "|", found by their index.
#ifndef BV_LIST_ITEMS_H
#define BV_LIST_ITEMS_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// k separators make k + 1 items, empty ones counted.  The one pass that
// counts them notes where every 1024th begins, so that an item is found from
// the nearest note rather than by a second pass.  The list must outlive it.
class ListItems {
public:
    static constexpr char Separator = '|';
    static constexpr uint32_t ItemsPerMark = 1024;

    explicit ListItems(std::string_view list);

    uint32_t Count() const { return count_; }

    // index below Count().
    std::string_view Item(uint32_t index) const;

private:
    void CountBytes(std::size_t from, std::size_t to);

    std::string_view list_;
    uint32_t count_ = 1;
    std::vector<std::size_t> marks_{0};  // where items 0, 1024, 2048... begin
};

#endif

// Any list, repeated so that short inputs reach past the marks every 1024
// items: as many items as a plain split finds, and the same ones, at both
// sides of every mark and at the end.
#include "fuzz_support.h"
#include "list_items.h"
#include "split_text.h"

namespace {

void RequireItem(const ListItems& items, const TArrayStrings& parts, uint32_t index)
{
    Require(items.Item(index) == parts[index], "an item is the split's part");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const unsigned copies = input.ConsumeIntegralInRange<unsigned>(1, 16);
    const std::string piece = input.ConsumeRemainingBytesAsString();
    std::string list;
    for (unsigned i = 0; i < copies; ++i)
        list += piece;
    TArrayStrings parts;
    SplitText("|", list, parts);
    const ListItems items(list);
    Require(items.Count() == parts.size(), "as many items as parts");
    for (uint32_t mark = 0; mark < items.Count(); mark += ListItems::ItemsPerMark) {
        for (uint32_t index = mark; index < items.Count() && index < mark + 2; ++index)
            RequireItem(items, parts, index);
        if (mark > 0)
            RequireItem(items, parts, mark - 1);
    }
    RequireItem(items, parts, items.Count() - 1);
    return 0;
}

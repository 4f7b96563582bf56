// bvRandomFromStr: one item, drawn at random, of a list separated by "|".
#include <cstring>
#include <string>
#include <vector>

#include "actions.h"
#include "random.h"
#include "variables.h"

namespace {

constexpr uint32_t ItemsPerMark = 1024;

// k separators make k + 1 items, empty ones counted.  The one pass that
// counts them notes where every 1024th begins, so that the drawn item is
// found from the nearest note rather than by a second pass.
std::string DrawnItem(const char* list)
{
    std::vector<const char*> marks{list};
    uint32_t count = 1;
    for (const char* at = list; *at != '\0'; ++at)
        if (*at == '|' && count++ % ItemsPerMark == 0)
            marks.push_back(at + 1);
    // Drawn even from a single item, so the sequence advances on every call.
    const uint32_t pick = RandomBelow(count);
    const char* item = marks[pick / ItemsPerMark];
    for (uint32_t skipped = pick % ItemsPerMark; skipped > 0; --skipped)
        item = std::strchr(item, '|') + 1;
    return std::string(item, std::strcspn(item, "|"));
}

}  // namespace

uint8_t RandomFromStrActionExec(const char* list, const char* resultVariable)
{
    SetVariable(resultVariable, DrawnItem(list));
    return 1;
}

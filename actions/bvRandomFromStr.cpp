// bvRandomFromStr: one item, drawn at random, of a list separated by "|".
#include "actions.h"
#include "random.h"
#include "split_text.h"
#include "variables.h"

uint8_t RandomFromStrActionExec(const char* list, const char* resultVariable)
{
    TArrayStrings items;
    SplitText("|", list, items);
    // Drawn even from a single item, so the sequence advances on every call.
    const uint32_t pick = RandomBelow(static_cast<uint32_t>(items.size()));
    SetVariable(resultVariable, items[pick]);
    return 1;
}

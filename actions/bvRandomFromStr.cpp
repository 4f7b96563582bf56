// bvRandomFromStr: one item, drawn at random, of a list separated by "|".
#include <string>

#include "actions.h"
#include "list_items.h"
#include "random.h"
#include "text.h"
#include "variables.h"

uint8_t RandomFromStrActionExec(const char* list, const char* resultVariable)
{
    const ListItems items(TextView(list));
    // Drawn even from a single item, so the sequence advances on every call.
    SetVariable(resultVariable, std::string(items.Item(RandomBelow(items.Count()))));
    return 1;
}

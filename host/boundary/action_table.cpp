/*
 * Builds the action table at compile time by expanding action_list.h through two macros, one for
 * category headers and one for actions. RegisterActions passes the rows to the host in table
 * order, while FindAction serves the dispatch from an index by id over the same rows.
 */
#include "action_table.h"

#include <string>
#include <utility>

#include "actions.h"
#include "globals.h"
#include "guard.h"
#include "resource_ids.h"
#include "string_table.h"

namespace {

// Expands the index sequence into one argument per parameter: a count of 2 becomes
// Routine(slots[0], slots[1]).
template <auto Routine, std::size_t... Slot>
uint8_t CallWithSlots(const char* const* slots, std::index_sequence<Slot...>)
{
    (void)slots;  // unread by routines without parameters
    return Routine(slots[Slot]...);
}

template <auto Routine, std::size_t Count>
uint8_t CallRoutine(const char* const* slots)
{
    return CallWithSlots<Routine>(slots, std::make_index_sequence<Count>{});
}

#define CATEGORY(number, name) {0, IDS_CATEGORY_BASE + (number), 0, {}, 0, nullptr},
// The kinds must be a string literal, since sizeof less the terminator is the count: "TN" gives 2
// and the bytes 1, 3, then zeros.
#define ACTION(id, op, kinds, hint)                                            \
    {id, IDS_NAME_BASE + (id), IDS_HINT_BASE + (id), Kinds(kinds), sizeof(kinds) - 1, \
     &CallRoutine<op##ActionExec, sizeof(kinds) - 1>},
constexpr ActionEntry Table[] = {
#include "action_list.h"
};
#undef CATEGORY
#undef ACTION

constexpr bool IdsAreDenseAndAscending()
{
    // Headers have id 0 and do not advance next, which therefore ends one past the last action id.
    ActionId next = 1;
    for (const ActionEntry& entry : Table)
        if (entry.id != 0 && entry.id != next++)
            return false;
    return next == 84;
}
static_assert(IdsAreDenseAndAscending(), "action ids must run 1 to 83 in table order");
static_assert(std::size(Table) == 95, "12 category headers and 83 actions");

// Each action's entry at its id, so that the dispatch finds it in one step.
constexpr std::array<const ActionEntry*, 84> EntriesById = [] {
    std::array<const ActionEntry*, 84> entries{};
    for (const ActionEntry& entry : Table)
        if (entry.id != 0)
            entries[entry.id] = &entry;
    return entries;
}();

}  // namespace

const ActionEntry* FindAction(ActionId id)
{
    // Negative ids are rejected before the cast to unsigned; 0 marks headers, which have no
    // routine.
    if (id <= 0 || static_cast<std::size_t>(id) >= EntriesById.size())
        return nullptr;
    return EntriesById[id];
}

void RegisterActions()
{
    if (!HostAddAction)
        return;
    for (const ActionEntry& entry : Table) {
        // Held until HostAddAction returns; the host copies what it keeps.
        std::string hint = entry.hintId ? LoadModuleString(entry.hintId) : std::string();
        std::string name = LoadModuleString(entry.nameId);
        // Three parameters give 2; none and one both give 0, so only the count tells those apart.
        int32_t lastKindIndex = entry.count > 0 ? entry.count - 1 : 0;
        CallHost(HostAddAction, entry.id, name.c_str(), hint.c_str(), entry.count, lastKindIndex,
                 entry.kinds.data());
    }
}

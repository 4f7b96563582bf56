// The action routines, one per action row of host/boundary/action_list.h.  Each takes
// its parameter texts in registration order and returns 1, or 0 after a
// failure it reports.
#ifndef BV_ACTIONS_H
#define BV_ACTIONS_H

#include <cstddef>
#include <cstdint>

// The function type of a routine with N text parameters.
template <std::size_t N, typename... Texts>
struct RoutineSignature : RoutineSignature<N - 1, const char*, Texts...> {};
template <typename... Texts>
struct RoutineSignature<0, Texts...> {
    using type = uint8_t(Texts...);
};

#define CATEGORY(number, name)
#define ACTION(id, op, kinds, hint) RoutineSignature<sizeof(kinds) - 1>::type op##ActionExec;
#include "action_list.h"
#undef ACTION

// Each action's id, for the messages that name the action (SetVarId, ...).
#define ACTION(id, op, kinds, hint) op##Id = id,
enum TableActionId : int32_t {
#include "action_list.h"
};
#undef CATEGORY
#undef ACTION

#endif

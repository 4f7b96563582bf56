// A kind letter other than T, N and V, as a typo in a row of the action
// table would have it: this file must not compile.
#include "action_table.h"

constexpr KindBytes Typo = Kinds("TXV");

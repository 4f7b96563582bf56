// Finds a harmless action that writes a variable, for the tests of the
// boundary that need one.
#ifndef BUILT_ACTIONS_H
#define BUILT_ACTIONS_H

#include <string>
#include <vector>

#include "test_host.h"

// Plain parameters for an action: "abc" for a text, "1" for a number and
// "Probe" for a result variable.
inline std::vector<std::string> PlainParameters(const Registration& action)
{
    std::vector<std::string> params;
    for (int32_t i = 0; i < action.count; ++i)
        params.push_back(action.kinds[i] == 3 ? "1" : action.kinds[i] == 6 ? "Probe" : "abc");
    return params;
}

// The first string action (ids 1 to 17: no dialog, no file, no side effect
// outside the host's variables) that writes a variable when run with plain
// parameters; null when none is built.  Leaves the host's records cleared.
inline const Registration* FirstBuiltStringAction(TestHost& host)
{
    const Registration* found = nullptr;
    for (const Registration& action : host.Registrations()) {
        if (action.id < 1 || action.id > 17)
            continue;
        host.ClearRecords();
        host.ExecAction(action.id, PlainParameters(action));
        if (!host.SetCalls().empty()) {
            found = &action;
            break;
        }
    }
    host.ClearRecords();
    host.ClearAllVariables();
    return found;
}

#endif

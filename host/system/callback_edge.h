// The edge of every function that the system calls back into the module
// (hooks, window and dialog procedures, enumeration callbacks).  A C++
// exception cannot travel through the system's frames between the callback
// and the action, and would end the host's process there: it stops at the
// edge instead, and the system receives 0, which for each of these stands
// for "nothing done" (a hook's default processing, a dialog message not
// handled, an enumeration stopped).
//
//     EnumThreadWindows(thread, CallbackEdge<DisableOne>, context);
#ifndef BV_CALLBACK_EDGE_H
#define BV_CALLBACK_EDGE_H

#include <windows.h>

template <auto Body>
struct CallbackEdgeOf;

template <typename Result, typename... Arguments, Result (*Body)(Arguments...)>
struct CallbackEdgeOf<Body> {
    static Result CALLBACK Call(Arguments... arguments) noexcept
    {
        try {
            return Body(arguments...);
        } catch (...) {
            return Result{};
        }
    }
};

// The system-facing form of Body, a plain function of the callback's
// parameters and result.
template <auto Body>
constexpr auto CallbackEdge = &CallbackEdgeOf<Body>::Call;

#endif

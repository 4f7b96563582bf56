// The host's register calling convention, shared by our exports and the
// host's callbacks: the first three arguments in EAX, EDX and ECX, further
// ones pushed left to right and removed by the callee, the result in EAX, and
// EBX, ESI, EDI and EBP preserved.
//
// GCC's regparm(3) + stdcall gives all of that except the push order: GCC
// pushes stack arguments right to left.  A function with more than one stack
// argument therefore declares those in reverse order (HostAddActionFn below).
#ifndef BV_CALLING_CONVENTION_H
#define BV_CALLING_CONVENTION_H

#include <cstdint>

#define VY_REGISTER __attribute__((regparm(3), stdcall))

// The host keeps only 4-byte stack alignment; realign on entry from it.
#define VY_EXPORT extern "C" __attribute__((force_align_arg_pointer)) VY_REGISTER

using ActionId = int32_t;

// HostAddAction(id, name, hint, kinds, lastKindIndex, count) as the host
// sees it; the three stack arguments are declared in reverse.
using HostAddActionFn = void(VY_REGISTER*)(ActionId id, const char* name, const char* hint,
                                           int32_t count, int32_t lastKindIndex,
                                           const uint8_t* kinds);
using HostGetVariableFn = void(VY_REGISTER*)(const char* name, char** value);
using HostSetVariableFn = void(VY_REGISTER*)(const char* name, const char* value);
using HostPlayActionFn = void(VY_REGISTER*)(const char* line);
using HostInterfaceAccessFn = void*;  // kept, never called

#endif

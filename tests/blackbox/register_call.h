// Calls in the host's register convention, made and received by hand-written
// assembly (register_call.S), so that a test can see exactly which registers
// and stack slots carry what, how much stack the callee removed and whether
// EBX, ESI, EDI and EBP survived.
#ifndef REGISTER_CALL_H
#define REGISTER_CALL_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

struct RegisterCall {
    const void* function;
    uint32_t eax, edx, ecx;
    uint32_t stack[8];  // pushed in this order: the last one next to the return address
    uint32_t stackCount;
    uint32_t ebx, esi, edi, ebp;  // loaded just before the call
    // Filled in by the call.
    uint32_t resultEax;
    int32_t bytesRemoved;
    uint32_t ebxAfter, esiAfter, ediAfter, ebpAfter;
};

// What the HostAddAction stand-in received in one call.
struct ProbeCall {
    uint32_t eax, edx, ecx;
    uint32_t nearestSlot;   // next to the return address: the last argument
    uint32_t middleSlot;
    uint32_t farthestSlot;  // pushed first
};

// The offsets the assembly relies on.
static_assert(offsetof(RegisterCall, stack) == 16 && offsetof(RegisterCall, stackCount) == 48 &&
                  offsetof(RegisterCall, ebx) == 52 && offsetof(RegisterCall, resultEax) == 68 &&
                  offsetof(RegisterCall, bytesRemoved) == 72 && offsetof(RegisterCall, ebpAfter) == 88,
              "register_call.S reads RegisterCall at these offsets");
static_assert(sizeof(ProbeCall) == 24, "register_call.S writes ProbeCall as six words");

extern "C" {
void CallAsHost(RegisterCall* call);
void ProbeAddAction();                 // the entry address to hand over as HostAddAction
void OnProbeCall(const ProbeCall* call);  // defined by the test that uses the probe
}

// Sentinels for the preserved registers; none is a plausible pointer or count.
constexpr uint32_t SentinelEbx = 0x0B0B0B0B, SentinelEsi = 0x05050505, SentinelEdi = 0x0D0D0D0D,
                   SentinelEbp = 0x0E0E0E0E;

// A call with the sentinels loaded: registers first, then the stack arguments.
inline RegisterCall HostCall(const void* function, uint32_t eax, uint32_t edx = 0, uint32_t ecx = 0,
                             std::initializer_list<uint32_t> stack = {})
{
    RegisterCall call{};
    call.function = function;
    call.eax = eax;
    call.edx = edx;
    call.ecx = ecx;
    for (uint32_t argument : stack)
        call.stack[call.stackCount++] = argument;
    call.ebx = SentinelEbx;
    call.esi = SentinelEsi;
    call.edi = SentinelEdi;
    call.ebp = SentinelEbp;
    return call;
}

// "" when the callee preserved EBX, ESI, EDI and EBP, else the ones it changed.
inline std::string ChangedPreservedRegisters(const RegisterCall& call)
{
    std::string changed;
    if (call.ebxAfter != call.ebx) changed += " EBX";
    if (call.esiAfter != call.esi) changed += " ESI";
    if (call.ediAfter != call.edi) changed += " EDI";
    if (call.ebpAfter != call.ebp) changed += " EBP";
    return changed;
}

template <typename T>
uint32_t Word(T* pointer)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

#endif

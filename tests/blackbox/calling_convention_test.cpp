// The six exports and the HostAddAction callback, called and received from
// hand-written assembly in the host's register convention.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "probe_action.h"
#include "register_call.h"
#include "test_host.h"

namespace {

// OnProbeCall appends to both, one element per registration: the raw words here, the decoded entry
// in probeEntries. They are globals because the callback carries no context, and they keep their
// contents from test to test until cleared.
std::vector<ProbeCall> probeCalls;
std::vector<Registration> probeEntries;

// Lets a std::string be built from a null pointer. The null itself stays visible in the raw words
// of probeCalls.
const char* TextOrEmpty(uint32_t address)
{
    const char* text = reinterpret_cast<const char*>(address);
    return text ? text : "";
}

// These are handed over as plain 32-bit words, so the compiler cannot check them: signature and
// convention must match the host's callback types by hand.
void VY_REGISTER IgnoreGet(const char*, char**) {}
void VY_REGISTER IgnoreSet(const char*, const char*) {}
void VY_REGISTER IgnoreLine(const char*) {}

const void* ExportOf(const TestHost& host, const char* name)
{
    return reinterpret_cast<const void*>(GetProcAddress(host.Module(), name));
}

void ReleaseSlots(std::initializer_list<char**> slots)
{
    for (char** slot : slots)
        if (*slot)
            GlobalFree(*slot);
}

}  // namespace

// Copies what the assembly stand-in received while the texts are still valid.
extern "C" void OnProbeCall(const ProbeCall* call)
{
    // The pointers inside this copy may outlive their texts, so later code may compare them with
    // zero but not read through them.
    probeCalls.push_back(*call);
    int32_t count = static_cast<int32_t>(call->nearestSlot);
    const uint8_t* kinds = reinterpret_cast<const uint8_t*>(call->farthestSlot);
    std::vector<uint8_t> kindBytes;
    // The bounds keep a misplaced argument from causing a wild read. A count of 3 copies three
    // bytes, 0 copies the single placeholder byte, and -1 or 9 copies nothing.
    if (kinds && count >= 0 && count <= 8)
        kindBytes.assign(kinds, kinds + (count ? count : 1));
    probeEntries.push_back({static_cast<ActionId>(call->eax), TextOrEmpty(call->edx),
                            TextOrEmpty(call->ecx), kindBytes,
                            static_cast<int32_t>(call->middleSlot), count});
}

TEST(CallingConvention, EveryExportRemovesItsStackArgumentsAndPreservesRegisters)
{
    TestHost host;
    char* title = nullptr;
    char* author = nullptr;
    char* description = nullptr;
    const char* texts[8] = {"abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc"};
    // The first three arguments travel in EAX, EDX and ECX, the rest on the stack, and the callee
    // removes 4 bytes for each of those. vyInitPlugIn takes a value and three slots, so one slot
    // is on the stack and 4 bytes go; vyExecAction fits in registers and removes 0.
    struct Case {
        const char* name;
        uint32_t eax, edx, ecx;
        std::initializer_list<uint32_t> stack;
        int32_t bytesRemoved;
    };
    const Case cases[] = {
        {"vyMessage", 0x11111111, 0x22222222, 0x33333333, {}, 0},
        {"vyInitPlugIn", 0xDEADBEEF, Word(&title), Word(&author), {Word(&description)}, 4},
        {"vyRegisterPlugIn", Word(&ProbeAddAction), 0xCAFEF00D, Word(&IgnoreGet), {Word(&IgnoreSet)}, 4},
        {"vyRegisterScriptProcessor", Word(&IgnoreLine), 0, 0, {}, 0},
        {"vyRegisterInterfaceAccess", 0x12345678, 0, 0, {}, 0},
        {"vyExecAction", 84, Word(texts), 0, {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const void* function = ExportOf(host, test.name);
        ASSERT_NE(function, nullptr);
        RegisterCall call = HostCall(function, test.eax, test.edx, test.ecx, test.stack);
        CallAsHost(&call);
        EXPECT_EQ(call.bytesRemoved, test.bytesRemoved);
        EXPECT_EQ(ChangedPreservedRegisters(call), "");
    }
    EXPECT_STREQ(title, "bvSundry");
    EXPECT_STREQ(author, "Varnholt");
    // Freed only after the comparisons above have read the texts.
    ReleaseSlots({&title, &author, &description});
}

TEST(CallingConvention, RegistrationArrivesWhereTheConventionPutsEachArgument)
{
    TestHost host;
    // The export test also registers through ProbeAddAction, so its entries would add to the count
    // expected below when both run in one process.
    probeCalls.clear();
    probeEntries.clear();
    RegisterCall call = HostCall(ExportOf(host, "vyRegisterPlugIn"), Word(&ProbeAddAction), 0,
                                 Word(&IgnoreGet), {Word(&IgnoreSet)});
    CallAsHost(&call);
    EXPECT_EQ(call.bytesRemoved, 4);
    EXPECT_EQ(ChangedPreservedRegisters(call), "");

    // EAX the id, EDX the name, ECX the hint; on the stack the kinds pointer
    // pushed first, then the last index, and the count next to the return address.
    ASSERT_EQ(probeCalls.size(), 95u);
    // Nulls are looked for in the raw words, since probeEntries shows them as empty texts.
    for (const ProbeCall& received : probeCalls) {
        EXPECT_NE(received.edx, 0u) << "null name for id " << received.eax;
        EXPECT_NE(received.ecx, 0u) << "null hint for id " << received.eax;
        EXPECT_NE(received.farthestSlot, 0u) << "null kinds for id " << received.eax;
    }
    ExpectCatalogue(probeEntries);
}

TEST(CallingConvention, ExecActionPassesTheRoutinesResultWithItsUpperBitsZero)
{
    TestHost host;
    const void* exec = ExportOf(host, "vyExecAction");
    const char* unusable[] = {"not a number", "Probe"};  // bvErrorMessage reports and gives 0
    struct Case {
        const char* what;
        uint32_t id;
        const char* const* record;
        // Compared with the whole of EAX, not just its low byte. The id 0xFFFFFF00 arrives in that
        // same register, so upper bits left over from it would give 0xFFFFFF00 instead of 0.
        uint32_t result;
    } const cases[] = {
        {"an id that names nothing", 0xFFFFFF00, ProbeRecord, 0},
        {"an action that succeeds", ProbeActionId, ProbeRecord, 1},
        {"an action that reports a failure", 52, unusable, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RegisterCall call = HostCall(exec, test.id, Word(test.record));
        CallAsHost(&call);
        EXPECT_EQ(call.resultEax, test.result);
        EXPECT_EQ(call.bytesRemoved, 0);
        EXPECT_EQ(ChangedPreservedRegisters(call), "");
    }
    // The failing case runs last, so these are the values it left. They can be read because this
    // test keeps the callbacks that TestHost registered, which store variables in the host.
    EXPECT_EQ(host.Var("LastError"), "Invalid \"bvErrorMessage\" action arguments");
    EXPECT_EQ(host.Var("Probe"), "False");
}

// vyInitPlugIn's out-slots and what the host's values and callbacks may not change.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "catalogue.h"
#include "import_patch.h"
#include "probe_action.h"
#include "register_call.h"
#include "test_host.h"

namespace {

// Compared character for character, and its length also fixes the expected size of the allocated
// block.
const char* const Description =
    "This plugin contain a miscellanea collection of useful actions that cannot be missing on "
    "your publications. Deal with strings, make shortcuts, extend Vellumry dialogs, etc.";

// The module's calls of GlobalAlloc and GlobalFree, in order.
struct MemoryCall {
    bool isFree;
    UINT flags;    // GlobalAlloc only
    SIZE_T bytes;  // GlobalAlloc only
    HGLOBAL block;
    HGLOBAL result;
};
// Global because the recording functions replace plain API functions and get no context. The two
// pointers below lead to the functions that were in place before the patch.
std::vector<MemoryCall> memoryCalls;
decltype(&GlobalAlloc) realGlobalAlloc;
decltype(&GlobalFree) realGlobalFree;

HGLOBAL WINAPI RecordGlobalAlloc(UINT flags, SIZE_T bytes)
{
    HGLOBAL block = realGlobalAlloc(flags, bytes);
    // Recorded after the real call because the entry needs the block it returned. Block and result
    // are the same here, so that both kinds of call share one record.
    memoryCalls.push_back({false, flags, bytes, block, block});
    return block;
}

HGLOBAL WINAPI RecordGlobalFree(HGLOBAL block)
{
    HGLOBAL result = realGlobalFree(block);
    memoryCalls.push_back({true, 0, 0, block, result});
    return result;
}

// The three out-parameters as the host holds them. A null slot holds no block yet.
struct Slots {
    char* title = nullptr;
    char* author = nullptr;
    char* description = nullptr;
};

char* OwnBlock(const char* text)
{
    // With GMEM_FIXED the handle is the memory address itself, so the block can be written to and
    // later freed through the same pointer. The extra byte holds the terminator.
    auto* block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, std::strlen(text) + 1));
    std::strcpy(block, text);
    return block;
}

class InitPlugIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        allocPatch_ = std::make_unique<ImportPatch>(host_.Module(), "KERNEL32.dll", "GlobalAlloc",
                                                    reinterpret_cast<void*>(&RecordGlobalAlloc));
        freePatch_ = std::make_unique<ImportPatch>(host_.Module(), "KERNEL32.dll", "GlobalFree",
                                                   reinterpret_cast<void*>(&RecordGlobalFree));
        // Both pointers must be set before the module is called, as the recording functions call
        // through them.
        realGlobalAlloc = reinterpret_cast<decltype(&GlobalAlloc)>(allocPatch_->Original());
        realGlobalFree = reinterpret_cast<decltype(&GlobalFree)>(freePatch_->Original());
        memoryCalls.clear();
    }
    // The filled blocks belong to the caller, so the test frees what is left in the slots. This
    // runs before the members, and with them the host, are destroyed.
    void TearDown() override
    {
        for (char* block : {slots_.title, slots_.author, slots_.description})
            if (block)
                GlobalFree(block);
    }

    void Init(uint32_t value = 0)
    {
        // The slots are passed as addresses in the order title, author, description, and the last
        // one goes separately from the first three arguments.
        RegisterCall call = HostCall(reinterpret_cast<const void*>(GetProcAddress(host_.Module(), "vyInitPlugIn")),
                                     value, Word(&slots_.title), Word(&slots_.author),
                                     {Word(&slots_.description)});
        CallAsHost(&call);
        // The called function removes its own stack argument, the one 4-byte address of the
        // description slot.
        ASSERT_EQ(call.bytesRemoved, 4);
    }

    // Each slot, in the order description, title, author: its old block (if
    // any) released, then a fixed block of exactly the text's length plus one.
    void ExpectFilled(const std::vector<char*>& oldBlocks)
    {
        // This is the order in which the module fills the slots, which differs from the order of
        // the arguments. The old blocks must be passed in the same order.
        const std::pair<char*, const char*> filled[] = {
            {slots_.description, Description}, {slots_.title, "bvSundry"}, {slots_.author, "Varnholt"}};
        std::vector<MemoryCall> expected;
        for (size_t i = 0; i < 3; ++i) {
            // With all three slots held, six calls are expected: a free and an allocation for each
            // slot in turn. With null slots there are three allocations.
            if (oldBlocks[i])
                expected.push_back({true, 0, 0, oldBlocks[i], nullptr});
            expected.push_back({false, GMEM_FIXED, std::strlen(filled[i].second) + 1, filled[i].first,
                                filled[i].first});
        }
        // Stops here on a mismatch, because the loop below indexes both lists by the same number.
        ASSERT_EQ(memoryCalls.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("memory call " + std::to_string(i));
            EXPECT_EQ(memoryCalls[i].isFree, expected[i].isFree);
            EXPECT_EQ(memoryCalls[i].flags, expected[i].flags);
            EXPECT_EQ(memoryCalls[i].bytes, expected[i].bytes);
            EXPECT_EQ(memoryCalls[i].block, expected[i].block);
            EXPECT_EQ(memoryCalls[i].result, expected[i].result) << "GlobalFree gives null on success";
        }
        for (const auto& [block, text] : filled) {
            ASSERT_NE(block, nullptr);
            EXPECT_STREQ(block, text);
            // GlobalSize reports the size that was asked for.
            EXPECT_EQ(GlobalSize(block), std::strlen(text) + 1) << text;
        }
    }

    TestHost host_;
    Slots slots_;

private:
    // Declared last, so the patches are destroyed first, while host_ still exists.
    std::unique_ptr<ImportPatch> allocPatch_, freePatch_;
};

}  // namespace

TEST_F(InitPlugIn, NullSlotsReceiveFixedBlocksOfExactlyTheirTexts)
{
    Init();
    ExpectFilled({nullptr, nullptr, nullptr});
}

TEST_F(InitPlugIn, HeldBlocksAreReleasedBeforeEachSlotIsFilled)
{
    // Allocated by the test itself, so these calls are not in the module's record. The order is
    // the one ExpectFilled needs.
    std::vector<char*> own = {OwnBlock("old description"), OwnBlock("old title"), OwnBlock("old author")};
    slots_.description = own[0];
    slots_.title = own[1];
    slots_.author = own[2];
    Init();
    ExpectFilled(own);

    // A second call releases the first call's blocks.
    std::vector<char*> first = {slots_.description, slots_.title, slots_.author};
    // Drops the calls of the first run, so that the second is compared on its own.
    memoryCalls.clear();
    Init();
    ExpectFilled(first);
}

TEST(EntryPoints, HostValuesChangeNothing)
{
    TestHost host;
    // The answers to value 0 serve as the measure for the other values.
    const ModuleInfo plain = host.InitPlugIn(0);
    for (uint32_t value : {0xFFFFFFFFu, 0xDEADBEEFu, 1u}) {
        SCOPED_TRACE(value);
        ModuleInfo info = host.InitPlugIn(value);
        EXPECT_EQ(info.title, plain.title);
        EXPECT_EQ(info.author, plain.author);
        EXPECT_EQ(info.description, plain.description);
        host.RegisterPlugIn(value);
        ExpectCatalogue(host.Registrations());
    }
    // An action still has to work after all the repeated initialising and registering.
    EXPECT_EQ(host.ExecAction(ProbeActionId, ProbeParameters), 1u);
    EXPECT_EQ(host.Var("Probe"), "True");
}

namespace {

// Handed over as HostInterfaceAccess: the module must never call it.  Its
// convention is unknown, so it ends the test program instead of returning.
void InterfaceAccessTrap()
{
    std::fputs("HostInterfaceAccess was called\n", stderr);
    // Flushed by hand because _Exit ends the process without running destructors or exit handlers.
    std::fflush(stderr);
    std::_Exit(3);
}

}  // namespace

TEST(EntryPoints, InterfaceAccessIsNeverCalled)
{
    TestHost host;
    auto registerAccess = reinterpret_cast<void(VY_REGISTER*)(void*)>(
        reinterpret_cast<void*>(GetProcAddress(host.Module(), "vyRegisterInterfaceAccess")));
    // Handed over first, so that all entry points called after it have the address at hand.
    // Reaching the end of the test shows that it was not called.
    registerAccess(reinterpret_cast<void*>(&InterfaceAccessTrap));

    auto message = reinterpret_cast<void(VY_REGISTER*)(uint32_t, uint32_t, uint32_t)>(
        reinterpret_cast<void*>(GetProcAddress(host.Module(), "vyMessage")));
    message(1, 2, 3);
    host.InitPlugIn(7);
    host.RegisterPlugIn(7);
    // Ids that name nothing are tried as well as a real action below, so both paths run with the
    // trap in place.
    for (ActionId id : {0, 84, -1})
        EXPECT_EQ(host.ExecAction(id, {"abc", "abc", "abc"}), 0u);
    EXPECT_EQ(host.ExecAction(ProbeActionId, ProbeParameters), 1u);
    EXPECT_EQ(host.Registrations().size(), 95u);
}

// Exactly six exports, by name, numbered in the host's order.
TEST(EntryPoints, ExportsSixEntryPointsInOrder)
{
    TestHost host;
    // The module handle is the address at which the image is mapped, so the relative addresses in
    // its headers can be added to it directly.
    auto* base = reinterpret_cast<const BYTE*>(host.Module());
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // A module without exports has zero here, and the directory would then be read from the start
    // of the image.
    ASSERT_NE(directory.VirtualAddress, 0u);
    auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    EXPECT_EQ(exports->NumberOfNames, 6u);
    // As many functions as names means that no export is left with a number alone. This one is an
    // assertion because the loop below relies on it.
    ASSERT_EQ(exports->NumberOfFunctions, 6u);
    const char* const order[] = {"vyMessage", "vyInitPlugIn", "vyRegisterPlugIn",
                                 "vyRegisterScriptProcessor", "vyRegisterInterfaceAccess",
                                 "vyExecAction"};
    for (WORD i = 0; i < 6; ++i) {
        // Ordinals count from Base, so entry i has the number Base + i. The lookup by number and
        // the one by name must give the same address, which fixes the order as well as the names.
        FARPROC byOrdinal = GetProcAddress(host.Module(), MAKEINTRESOURCEA(exports->Base + i));
        EXPECT_NE(byOrdinal, nullptr) << order[i];
        EXPECT_EQ(byOrdinal, GetProcAddress(host.Module(), order[i])) << order[i];
    }
}

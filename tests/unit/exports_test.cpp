// The entry points and the dispatch, with the module's code linked in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "action_table.h"
#include "exports.h"
#include "globals.h"

namespace {

// All the counting callbacks share this counter, so zero means that none of them ran. Its address
// also serves as a recognisable pointer for the interface access value.
int callbackCalls;
void VY_REGISTER CountAdd(ActionId, const char*, const char*, int32_t, int32_t, const uint8_t*) { ++callbackCalls; }
void VY_REGISTER CountGet(const char*, char**) { ++callbackCalls; }
void VY_REGISTER CountSet(const char*, const char*) { ++callbackCalls; }
void VY_REGISTER CountLine(const char*) { ++callbackCalls; }

// The kinds are copied, so the record does not depend on the caller's array lasting beyond the
// callback.
struct Registered {
    ActionId id;
    int32_t count;
    std::vector<uint8_t> kinds;
};
std::vector<Registered> registered;
void VY_REGISTER RecordAdd(ActionId id, const char*, const char*, int32_t count, int32_t, const uint8_t* kinds)
{
    // The count must not be negative; a count of 0 gives an empty vector even when kinds is null.
    registered.push_back({id, count, std::vector<uint8_t>(kinds, kinds + count)});
}

// A snapshot of the module's host globals. A new global must be added to the members, Now, the
// comparison and TearDown alike, or a change to it would go unnoticed or leak into later tests.
struct Globals {
    uint32_t initValue, registerValue;
    HostAddActionFn add;
    HostGetVariableFn get;
    HostSetVariableFn set;
    HostPlayActionFn play;
    HostInterfaceAccessFn access;

    static Globals Now()
    {
        // The values fill the members by position, so their order must match the declarations.
        return {HostInitValue, HostRegisterValue, HostAddAction, HostGetVariable,
                HostSetVariable, HostPlayAction, HostInterfaceAccess};
    }
    bool operator==(const Globals& other) const
    {
        return initValue == other.initValue && registerValue == other.registerValue &&
               add == other.add && get == other.get && set == other.set && play == other.play &&
               access == other.access;
    }
};

class Exports : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything is registered, because TearDown puts these values back for the
        // tests that follow.
        saved_ = Globals::Now();
        callbackCalls = 0;
        vyRegisterPlugIn(&CountAdd, 0x1234, &CountGet, &CountSet);
        vyRegisterScriptProcessor(&CountLine);
        vyRegisterInterfaceAccess(&callbackCalls);
        // Registering already calls CountAdd for the entries, so the counter is cleared again and
        // each test starts from zero.
        callbackCalls = 0;
    }
    void TearDown() override
    {
        HostInitValue = saved_.initValue;
        HostRegisterValue = saved_.registerValue;
        HostAddAction = saved_.add;
        HostGetVariable = saved_.get;
        HostSetVariable = saved_.set;
        HostPlayAction = saved_.play;
        HostInterfaceAccess = saved_.access;
    }

private:
    Globals saved_;
};

}  // namespace

TEST_F(Exports, RegistrationStoresTheCallbacksAndValues)
{
    vyRegisterPlugIn(&CountAdd, 0xCAFE, &CountGet, &CountSet);
    EXPECT_GT(callbackCalls, 0);  // the entries went to the new callback
    EXPECT_EQ(HostAddAction, &CountAdd);
    EXPECT_EQ(HostGetVariable, &CountGet);
    EXPECT_EQ(HostSetVariable, &CountSet);
    EXPECT_EQ(HostRegisterValue, 0xCAFEu);
    EXPECT_EQ(HostPlayAction, &CountLine);
    EXPECT_EQ(HostInterfaceAccess, static_cast<void*>(&callbackCalls));
}

TEST_F(Exports, MessageChangesNothing)
{
    const Globals before = Globals::Now();
    // The values cover zero, one, all bits and the top bit alone; the other two arguments are
    // derived from them so that they vary as well.
    for (uint32_t value : {0u, 1u, 0xFFFFFFFFu, 0x80000000u})
        vyMessage(value, ~value, value ^ 0x5A5A5A5A);
    EXPECT_TRUE(Globals::Now() == before);
    EXPECT_EQ(callbackCalls, 0);
}

TEST_F(Exports, RegistrationWithoutAnAddCallbackCallsNothing)
{
    vyRegisterPlugIn(nullptr, 0, &CountGet, &CountSet);
    EXPECT_EQ(callbackCalls, 0);
}

// The dispatch answers each id with the entry the host was told of under it,
// and an id the host never heard of (a category header's 0 among them) with
// nothing.
TEST_F(Exports, DispatchFindsTheEntryRegisteredUnderEachId)
{
    registered.clear();
    vyRegisterPlugIn(&RecordAdd, 0, &CountGet, &CountSet);
    ActionId highest = 0;
    for (const Registered& entry : registered) {
        // Category headers are reported with id 0 and have no entry to find.
        if (entry.id == 0)
            continue;
        const ActionEntry* action = FindAction(entry.id);
        // Stops the test here, since the lines below use the pointer.
        ASSERT_NE(action, nullptr) << entry.id;
        EXPECT_EQ(action->id, entry.id);
        EXPECT_EQ(action->count, entry.count) << entry.id;
        // Only as many kinds are compared as were registered, so the action's own array must hold
        // at least that many.
        EXPECT_TRUE(std::equal(entry.kinds.begin(), entry.kinds.end(), action->kinds.begin())) << entry.id;
        EXPECT_NE(action->routine, nullptr) << entry.id;
        highest = std::max(highest, entry.id);
    }
    // One above the highest id is certain to be unregistered. The last value is 1 with the top bit
    // set, which a lookup ignoring that bit would confuse with id 1.
    for (ActionId id : {0, highest + 1, -1, static_cast<ActionId>(0x80000001u)})
        EXPECT_EQ(FindAction(id), nullptr) << id;
}

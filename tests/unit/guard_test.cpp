// What no failure inside an action may do: reach the host.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../processor_fault.h"
#include "guard.h"

namespace {

// On 32-bit Windows fs:0 holds the head of the thread's list of exception handlers. Comparing it
// before and after a call shows whether a guard took its own handler off again.
void* ExceptionChain()
{
    void* head;
    // Volatile makes each call read the register anew, so the later reads cannot be replaced by
    // the first.
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

uint8_t Succeeds(const char* const*) { return 1; }

uint8_t Throws(const char* const*) { throw std::runtime_error("cannot open the file"); }

// The volatile store cannot be optimised away, so a null slot really causes an access violation.
uint8_t WritesThroughNull(const char* const* slots)
{
    *const_cast<volatile char*>(slots[0]) = 'x';  // slots[0] is null here
    return 1;
}

// Turns the inner guard's 0 into 1, so a result of 1 proves that the fault was caught inside and
// control came back here.
uint8_t GuardsAFaultInside(const char* const* slots)
{
    return RunGuarded(&WritesThroughNull, slots) == 0 ? 1 : 0;
}

std::vector<std::string> undone;

// A change that notes its undoing after a fault; `faults` makes the undoing
// fault in turn.
class NotedChange : UndoOnFault {
public:
    explicit NotedChange(const char* name, bool faults = false) : name_(name), faults_(faults) {}

private:
    void UndoAfterFault() noexcept override
    {
        // Noted before the possible fault, so that an undoing that fails still shows in the list.
        undone.push_back(name_);
        if (faults_)
            Fault();
    }

    const char* name_;
    bool faults_;
};

const char* const NullSlot[1] = {nullptr};

// The newer change b faults while it is being undone, and a must still get its turn, which gives
// the order b, a.
uint8_t FaultsWithTwoChanges(const char* const*)
{
    NotedChange a("a");
    NotedChange b("b", true);
    Fault();
    return 1;
}

uint8_t FaultsWithOneChange(const char* const*)
{
    NotedChange b("b");
    Fault();
    return 1;
}

// The outer change a is still open when the inner guard catches the fault. Only b may be undone; a
// then ends normally through its destructor.
uint8_t NestsAFaultingGuard(const char* const*)
{
    NotedChange a("a");
    return RunGuarded(&FaultsWithOneChange, NullSlot) == 0 ? 1 : 0;
}

// While the HostCallScope is open, a fault is not answered by the guard directly around this
// routine but passes on to the next one out.
uint8_t FaultsInAHostCall(const char* const*)
{
    NotedChange b("b");
    HostCallScope host;
    Fault();
    return 1;
}

// As when an action hands the host a line that runs another action, whose
// host callback faults: the fault passes the inner guard.
uint8_t NestsAFaultInAHostCall(const char* const*)
{
    NotedChange a("a");
    RunGuarded(&FaultsInAHostCall, NullSlot);
    return 1;  // not reached
}

// An exception unwinds the stack, so the change ends through its destructor and nothing is noted.
uint8_t ThrowsWithAChange(const char* const*)
{
    NotedChange a("a");
    throw std::runtime_error("cannot open the file");
}

}  // namespace

TEST(Guard, FailuresGiveZeroAndTheNextCallWorks)
{
    const char* nullSlot[1] = {nullptr};
    void* chainBefore = ExceptionChain();
    struct Case {
        const char* what;
        SlotRoutine routine;
        uint8_t result;
    } const cases[] = {
        {"a routine that succeeds", &Succeeds, 1},
        {"a C++ exception", &Throws, 0},
        {"an access violation", &WritesThroughNull, 0},
        {"an access violation again", &WritesThroughNull, 0},
        {"a C++ exception after a fault", &Throws, 0},
        {"a fault caught by a nested guard", &GuardsAFaultInside, 1},
        {"a routine that succeeds afterwards", &Succeeds, 1},
    };
    // The order of the rows matters: each call also checks that the fault or exception before it
    // left the guard usable.
    for (const Case& test : cases) {
        EXPECT_EQ(RunGuarded(test.routine, nullSlot), test.result) << test.what;
        EXPECT_EQ(ExceptionChain(), chainBefore) << "exception chain left changed by " << test.what;
    }
}

TEST(Guard, OutsideHandlersStillWorkAfterAFault)
{
    const char* nullSlot[1] = {nullptr};
    // Must really fault first, or the next line would prove nothing about the state after a fault.
    ASSERT_EQ(RunGuarded(&WritesThroughNull, nullSlot), 0);
    // Called without a guard, so the exception has to reach the handler that EXPECT_THROW sets up.
    EXPECT_THROW(Throws(nullSlot), std::runtime_error);
}

TEST(Guard, AFaultUndoesTheOpenChangesOfItsOwnGuard)
{
    struct Case {
        const char* what;
        SlotRoutine routine;
        uint8_t result;
        std::vector<std::string> undone;
    } const cases[] = {
        {"newest first, the second although the first faults", &FaultsWithTwoChanges, 0, {"b", "a"}},
        {"a nested guard undoes only its own", &NestsAFaultingGuard, 1, {"b"}},
        {"a fault in a host call passes the inner guard; both undo theirs", &NestsAFaultInAHostCall, 0,
         {"b", "a"}},
        {"a C++ exception runs the destructors instead", &ThrowsWithAChange, 0, {}},
        {"and leaves no change behind for a later fault", &WritesThroughNull, 0, {}},
    };
    void* chainBefore = ExceptionChain();
    for (const Case& test : cases) {
        // The list is shared by all rows. The last row makes no change of its own, so an entry
        // there could only come from the change of the row before, whose object is already gone.
        undone.clear();
        EXPECT_EQ(RunGuarded(test.routine, NullSlot), test.result) << test.what;
        EXPECT_EQ(undone, test.undone) << test.what;
        EXPECT_EQ(ExceptionChain(), chainBefore) << "exception chain left changed by " << test.what;
    }
}

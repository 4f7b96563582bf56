// What no failure inside an action may do: reach the host.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>

#include "guard.h"

namespace {

void* ExceptionChain()
{
    void* head;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

uint8_t Succeeds(const char* const*) { return 1; }

uint8_t Throws(const char* const*) { throw std::runtime_error("cannot open the file"); }

uint8_t WritesThroughNull(const char* const* slots)
{
    *const_cast<volatile char*>(slots[0]) = 'x';  // slots[0] is null here
    return 1;
}

uint8_t GuardsAFaultInside(const char* const* slots)
{
    return RunGuarded(&WritesThroughNull, slots) == 0 ? 1 : 0;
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
    for (const Case& test : cases) {
        EXPECT_EQ(RunGuarded(test.routine, nullSlot), test.result) << test.what;
        EXPECT_EQ(ExceptionChain(), chainBefore) << "exception chain left changed by " << test.what;
    }
}

TEST(Guard, OutsideHandlersStillWorkAfterAFault)
{
    const char* nullSlot[1] = {nullptr};
    ASSERT_EQ(RunGuarded(&WritesThroughNull, nullSlot), 0);
    EXPECT_THROW(Throws(nullSlot), std::runtime_error);
}

// What every holder promises: each resource given back once, none for an
// empty holder, and the thread's last error left as the failing call set it.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "holders.h"

namespace {

std::vector<int> givenBack;

struct RecordedTraits {
    using Type = int;
    static Type Empty() { return 0; }
    static void Close(Type value)
    {
        givenBack.push_back(value);
        SetLastError(ERROR_GEN_FAILURE);  // as a release may
    }
};
using Recorded = Holder<RecordedTraits>;

}  // namespace

TEST(Holders, GiveBackOnceAndKeepTheLastError)
{
    givenBack.clear();
    {
        const Recorded empty;
        Recorded held(1);
        held.Reset(2);
        *held.OutSlot() = 3;
        SetLastError(ERROR_FILE_NOT_FOUND);  // the failure about to be reported
    }
    EXPECT_EQ(givenBack, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

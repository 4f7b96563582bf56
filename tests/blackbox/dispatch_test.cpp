// vyExecAction for ids that name nothing, and for a record the host got wrong.
#include <gtest/gtest.h>

#include "built_actions.h"
#include "test_host.h"

namespace {

void ExpectNothingWritten(const TestHost& host)
{
    EXPECT_TRUE(host.SetCalls().empty());
    EXPECT_TRUE(host.GetCalls().empty());
    EXPECT_TRUE(host.PlayedLines().empty());
}

}  // namespace

TEST(Dispatch, IdsThatNameNothingAnswerZeroAndWriteNothing)
{
    TestHost host;
    host.ClearRecords();
    const char* texts[8] = {"abc", "abc", "Result", "Result", "abc", "abc", "abc", "Result"};
    for (ActionId id : {0, 84, -1, static_cast<ActionId>(0x80000001u), static_cast<ActionId>(0x7FFFFFFF)}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(host.ExecActionRecord(id, texts), 0u);
        EXPECT_EQ(host.ExecActionRecord(id, nullptr), 0u);  // the record is not read
        ExpectNothingWritten(host);
    }
}

TEST(Dispatch, NullRecordForAnActionWithParametersGivesZeroNotACrash)
{
    TestHost host;
    const Registration* built = FirstBuiltStringAction(host);
    if (!built)
        GTEST_SKIP() << "no string action is built yet";
    EXPECT_EQ(host.ExecActionRecord(built->id, nullptr), 0u) << built->name;
    ExpectNothingWritten(host);

    // The host goes on: the next call is served normally.
    EXPECT_EQ(host.ExecAction(built->id, PlainParameters(*built)), 1u);
    EXPECT_FALSE(host.SetCalls().empty());
}

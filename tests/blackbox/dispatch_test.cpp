// vyExecAction for ids that name nothing, for actions that read no record, and
// for a record the host got wrong.
#include <gtest/gtest.h>

#include "probe_action.h"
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

// bvHideCursor, bvShowCursor and the four publication window actions: with no
// publication window around, the last four find nothing to change.
TEST(Dispatch, ActionsWithoutParametersRunOnANullRecord)
{
    TestHost host;
    for (ActionId id : {19, 20, 26, 27, 28, 29})
        EXPECT_EQ(host.ExecActionRecord(id, nullptr), 1u) << "id " << id;
}

TEST(Dispatch, NullRecordForAnActionWithParametersGivesZeroNotACrash)
{
    TestHost host;
    host.ClearRecords();
    EXPECT_EQ(host.ExecActionRecord(ProbeActionId, nullptr), 0u);
    ExpectNothingWritten(host);

    // The host goes on: the next call is served normally.
    EXPECT_EQ(host.ExecAction(ProbeActionId, ProbeParameters), 1u);
    EXPECT_EQ(host.Var("Probe"), "True");
}

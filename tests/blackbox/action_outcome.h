// The outcome of an action that failed: it answered 0 and wrote the message
// to LastError before it wrote "False" to Result, and wrote nothing else.
#ifndef ACTION_OUTCOME_H
#define ACTION_OUTCOME_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "test_host.h"

inline void ExpectFailed(const TestHost& host, uint32_t result, const std::string& message)
{
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(host.Var("LastError"), message);
    EXPECT_EQ(host.Var("Result"), "False");
    ASSERT_EQ(host.SetCalls().size(), 2u);
    EXPECT_EQ(host.SetCalls()[0].first, "LastError");  // the message before the result
}

#endif

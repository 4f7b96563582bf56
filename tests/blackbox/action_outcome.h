// What an action left behind, checked the same way by every test, and its
// call written out for failure messages.
#ifndef ACTION_OUTCOME_H
#define ACTION_OUTCOME_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "test_host.h"

// A text in double quotes, bytes outside printable ASCII as \xNN, so that a
// failure shows what came back.
inline std::string Shown(const std::string& text)
{
    std::string shown = "\"";
    for (unsigned char c : text) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        shown += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : std::string(escaped);
    }
    return shown + "\"";
}

inline std::string Shown(const std::vector<std::string>& params)
{
    std::string shown;
    for (const std::string& param : params)
        shown += (shown.empty() ? "" : ", ") + Shown(param);
    return shown;
}

// bvLeftStr("abcdef", "2", "Result")
inline std::string ShownCall(const std::string& action, const std::vector<std::string>& params)
{
    return action + "(" + Shown(params) + ")";
}

// The action answered 1, wrote the answer to Result and no LastError.
inline void ExpectSucceeded(const TestHost& host, uint32_t result, const std::string& answer = "True")
{
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(host.HasVar("Result"));
    EXPECT_EQ(host.Var("Result"), answer);
    EXPECT_FALSE(host.HasVar("LastError")) << host.Var("LastError");
}

// The action answered 0 and wrote the message to LastError before it wrote
// "False" to Result, and wrote nothing else.
inline void ExpectFailed(const TestHost& host, uint32_t result, const std::string& message)
{
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(host.Var("LastError"), message);
    EXPECT_EQ(host.Var("Result"), "False");
    ASSERT_EQ(host.SetCalls().size(), 2u);
    EXPECT_EQ(host.SetCalls()[0].first, "LastError");  // the message before the result
}

#endif

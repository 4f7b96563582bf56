// bvIsValidDate and bvIsValidTime: calendar dates and times of day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_outcome.h"
#include "test_host.h"

namespace {

// Three texts for year, month, day or hour, minute, second. The answer stays empty in lists of
// invalid arguments, where it is not read.
struct PartsCase {
    const char* first;
    const char* second;
    const char* third;
    const char* answer;
};

// Adds the name of the result variable as the fourth parameter, for both actions.
std::vector<std::string> Params(const PartsCase& c)
{
    return {c.first, c.second, c.third, "Result"};
}

void ExpectAnswers(const std::string& action, const std::vector<PartsCase>& cases)
{
    TestHost host;
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(ShownCall(action, Params(c)));
        // One host serves all cases, so a Result left by the case before could otherwise pass for
        // this one's.
        host.ClearAllVariables();
        // An impossible date or time is still a successful call; it shows in the answer "False".
        ExpectSucceeded(host, host.Run(action, Params(c)), c.answer);
    }
}

// Any part that is no whole number makes the arguments invalid.
void ExpectInvalid(const std::string& action, const std::vector<PartsCase>& cases)
{
    TestHost host;
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(ShownCall(action, Params(c)));
        host.ClearAllVariables();
        // The recorded calls go as well, so that what is checked belongs to this case alone.
        host.ClearRecords();
        ExpectFailed(host, host.Run(action, Params(c)),
                     "Invalid \"" + action + "\" action arguments");
    }
}

// Shared by both actions, as the parts are parsed before their meaning matters. Each row has one
// bad part, and the bad part appears in each of the three positions.
const std::vector<PartsCase> NotWholeNumbers = {
    {"2000 ", "1", "1", ""},   // nothing may follow the digits
    {"2000", "", "1", ""},
    {"2000", "1", "1.5", ""},
    {"2000", "1", "one", ""},
    {"\t1", "1", "1", ""},     // only spaces may lead
    {"2000", "1", "0x", ""},
};

TEST(IsValidDate, FollowsTheGregorianCalendar)
{
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 1600 and 2000 have
    // one. $7D0 is 2000 and x1D is 29. Narrowing keeps the low 16 bits: 65537 becomes 1, and
    // -65535 becomes 1 as well.
    ExpectAnswers("bvIsValidDate", {
        // leap years
        {"2000", "2", "29", "True"},
        {"1900", "2", "29", "False"},
        {"2024", "2", "29", "True"},
        {"2023", "2", "29", "False"},
        {"2023", "2", "28", "True"},
        {"4", "2", "29", "True"},       // the rule holds from the year 1 on
        {"1600", "2", "29", "True"},
        // bounds of year, month and day
        {"1", "1", "1", "True"},
        {"9999", "12", "31", "True"},
        {"0", "1", "1", "False"},
        {"10000", "1", "1", "False"},
        {"2023", "0", "1", "False"},
        {"2023", "13", "1", "False"},
        {"2023", "1", "0", "False"},
        {"2023", "1", "32", "False"},
        {"2023", "4", "31", "False"},
        {"2023", "4", "30", "True"},
        {"2023", "12", "31", "True"},
        // numbers in the other spellings
        {"$7D0", "0x2", "+29", "True"},
        {"  2000", "X2", "x1D", "True"},
        // each part narrowed to 16 bits
        {"65537", "1", "1", "True"},
        {"2023", "65548", "31", "True"},  // 65536 + 12
        {"-1", "1", "1", "False"},        // 65535
        {"2023", "-1", "1", "False"},
        {"2023", "1", "-65535", "True"},  // 1
    });
}

TEST(IsValidDate, RejectsPartsThatAreNotWholeNumbers)
{
    ExpectInvalid("bvIsValidDate", NotWholeNumbers);
}

TEST(IsValidTime, AcceptsTheTimesOfADay)
{
    // Hour 24 is accepted with zero minutes and seconds and with nothing else. The parts are
    // narrowed as for dates: 65595 less 65536 is 59, and -1 becomes 65535, which is out of range.
    ExpectAnswers("bvIsValidTime", {
        {"0", "0", "0", "True"},
        {"23", "59", "59", "True"},
        {"24", "0", "0", "True"},       // the end of the day
        {"24", "0", "1", "False"},
        {"24", "1", "0", "False"},
        {"25", "0", "0", "False"},
        {"0", "60", "0", "False"},
        {"0", "0", "60", "False"},
        {"$17", "0x3B", "59", "True"},
        {"65560", "0", "0", "True"},    // 65536 + 24
        {"65536", "65595", "0", "True"}, // 0, 59
        {"-1", "0", "0", "False"},
    });
}

TEST(IsValidTime, RejectsPartsThatAreNotWholeNumbers)
{
    ExpectInvalid("bvIsValidTime", NotWholeNumbers);
}

}  // namespace

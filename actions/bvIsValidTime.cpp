// bvIsValidTime: tells whether an hour, minute and second form a time of day.
#include "actions.h"
#include "date_time_parts.h"

namespace {

// 24:00:00, the end of the day, counts as well.
bool IsValidTime(uint16_t hour, uint16_t minute, uint16_t second)
{
    return (hour < 24 && minute < 60 && second < 60) || (hour == 24 && minute == 0 && second == 0);
}

}  // namespace

uint8_t IsValidTimeActionExec(const char* hour, const char* minute, const char* second, const char* resultVariable)
{
    return AnswerPartsTest(IsValidTimeId, hour, minute, second, resultVariable, IsValidTime);
}

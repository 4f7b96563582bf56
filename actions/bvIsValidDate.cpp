// bvIsValidDate: tells whether a year, month and day form a calendar date.
#include "actions.h"
#include "date_time_parts.h"

namespace {

// The Gregorian rule, for every year from 1 on.
bool IsLeapYear(uint16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

uint16_t DaysInMonth(uint16_t year, uint16_t month)
{
    static const uint16_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(uint16_t year, uint16_t month, uint16_t day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace

uint8_t IsValidDateActionExec(const char* year, const char* month, const char* day, const char* resultVariable)
{
    return AnswerPartsTest(IsValidDateId, year, month, day, resultVariable, IsValidDate);
}

// Date-time texts from a format of specifier letters (d, m, y, h, n, s, z,
// am/pm, c, t ...) and literal characters, with the values of a locale.
#ifndef BV_DATE_FORMAT_H
#define BV_DATE_FORMAT_H

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "code_page_characters.h"

// A local calendar date with its time of day.
struct DateTimeFields {
    uint16_t year, month, day;
    uint16_t hour, minute, second, millisecond;
};

// 30 December 1899, 00:00:00.000: what a time that could not be had shows.
constexpr DateTimeFields ZeroDateTime{1899, 12, 30, 0, 0, 0, 0};

// 0 for Sunday to 6 for Saturday, for a date of the Gregorian calendar.
int DayOfWeek(const DateTimeFields& date);

// The date's era ("gg") or year ("yy", "yyyy") in the locale's alternate
// calendar, or the empty text.
using AlternateCalendarText = std::function<std::string(const char* picture, const DateTimeFields& date)>;

// The locale values that the formatting reads.  The separators hold one
// character, or none when the locale gives an empty text.
struct DateFormatLocale {
    CodePageCharacters characters;  // of the code page the formats are written in
    AlternateCalendarText alternateCalendar;  // none: eras and alternate years show nothing
    std::string shortDateFormat, longDateFormat;
    std::string shortTimeFormat, longTimeFormat;
    std::string dateSeparator, timeSeparator;
    std::string amText, pmText;
    std::array<std::string, 12> shortMonthNames, longMonthNames;  // January first
    std::array<std::string, 7> shortDayNames, longDayNames;       // Sunday first
};

// English, for values a locale does not give; single bytes, no alternate calendar.
DateFormatLocale DefaultDateFormatLocale();

// A time format from the locale's clock settings: "h" or "hh", then ":mm"
// or ":mm:ss", with "AMPM" in front or at the end on the 12-hour clock.
std::string BuildTimeFormat(int32_t clock, int32_t markInFront, int32_t leadingZero, bool withSeconds);

// At most 256 characters; an empty format works as "c".
std::string FormatDateTime(const std::string& format, const DateTimeFields& time,
                           const DateFormatLocale& locale);

#endif

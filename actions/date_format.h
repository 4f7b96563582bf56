// Date-time texts from a format of specifier letters (d, m, y, h, n, s, z,
// am/pm, c, t ...) and literal characters, with the user's locale values as
// they stood when the module was loaded.
#ifndef BV_DATE_FORMAT_H
#define BV_DATE_FORMAT_H

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

// A local calendar date with its time of day.
struct DateTimeFields {
    uint16_t year, month, day;
    uint16_t hour, minute, second, millisecond;
};

// 30 December 1899, 00:00:00.000: what a time that could not be had shows.
constexpr DateTimeFields ZeroDateTime{1899, 12, 30, 0, 0, 0, 0};

// The locale values that the formatting reads.  The separators hold one
// character, or none when the locale gives an empty text.
struct DateFormatLocale {
    LCID locale;  // asked for the era and year of its alternate calendar
    std::string shortDateFormat, longDateFormat;
    std::string shortTimeFormat, longTimeFormat;
    std::string dateSeparator, timeSeparator;
    std::string amText, pmText;
    std::array<std::string, 12> shortMonthNames, longMonthNames;  // January first
    std::array<std::string, 7> shortDayNames, longDayNames;       // Sunday first
};

DateFormatLocale DefaultDateFormatLocale();         // English, for values a locale does not give
DateFormatLocale ReadDateFormatLocale(LCID locale);  // each value, or its default
const DateFormatLocale& ModuleDateFormatLocale();    // the thread's locale, read at load

// A time format from the locale's clock settings: "h" or "hh", then ":mm"
// or ":mm:ss", with "AMPM" in front or at the end on the 12-hour clock.
std::string BuildTimeFormat(int32_t clock, int32_t markInFront, int32_t leadingZero, bool withSeconds);

// A locale's date format made fit for the formatting: for the calendar types
// 3 to 5 the era and year pictures become the alternate calendar's, for other
// Chinese, Japanese and Korean locales the era pictures go.
std::string AdaptDateFormat(const std::string& format, int32_t calendarType, LANGID primaryLanguage);

// At most 256 characters; an empty format works as "c".
std::string FormatDateTime(const std::string& format, const DateTimeFields& time,
                           const DateFormatLocale& locale);

#endif

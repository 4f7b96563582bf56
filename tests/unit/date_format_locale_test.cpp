/*
 * Runs ReadDateFormatLocale on the system's data for US English and German, formats dates with the
 * result, and checks how AdaptDateFormat rewrites a date format for a calendar type and language.
 * The locales are named by fixed identifiers, not taken from the current user.
 */
#include <gtest/gtest.h>

#include <string>

#include "date_format_locale.h"

namespace {

const LCID EnglishUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
const LCID German = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);

// Year, month, day, hour, minute, second, millisecond. The afternoon hour tells the 12-hour from
// the 24-hour clock; the one-digit fields below show leading zeros.
const DateTimeFields Afternoon{2011, 11, 9, 14, 5, 7, 250};
const DateTimeFields SmallNumbers{2005, 3, 4, 9, 5, 6, 5};

TEST(DateFormatLocale, ReadsTheLocaleValues)
{
    const DateFormatLocale english = ReadDateFormatLocale(EnglishUs);
    EXPECT_EQ(english.shortDateFormat, "M/d/yyyy");
    EXPECT_EQ(english.dateSeparator, "/");
    EXPECT_EQ(english.timeSeparator, ":");
    EXPECT_EQ(english.shortTimeFormat, "h:mm AMPM");
    EXPECT_EQ(english.longTimeFormat, "h:mm:ss AMPM");
    EXPECT_EQ(english.amText, "AM");
    EXPECT_EQ(english.shortDayNames[0], "Sun");
    // Day names start with Sunday at 0, so 6 is Saturday; month names start with January at 0.
    EXPECT_EQ(english.longDayNames[6], "Saturday");
    EXPECT_EQ(english.shortMonthNames[0], "Jan");
    EXPECT_EQ(english.longMonthNames[11], "December");
    // An empty format gives the short date and then the long time, where 14 becomes 2 and AMPM
    // becomes the locale's PM.
    EXPECT_EQ(FormatDateTime("", Afternoon, english), "11/9/2011 2:05:07 PM");

    const DateFormatLocale german = ReadDateFormatLocale(German);
    EXPECT_EQ(german.dateSeparator, ".");
    EXPECT_EQ(german.shortTimeFormat, "hh:mm");  // 24-hour clock with leading zero
    EXPECT_EQ(german.longDayNames[0], "Sonntag");
    EXPECT_EQ(german.longMonthNames[0], "Januar");
}

// The Gregorian calendar is its own alternate calendar.
TEST(DateFormatLocale, AlternateCalendarYear)
{
    const DateFormatLocale locale = ReadDateFormatLocale(EnglishUs);
    // One or two letters give the year within the century, 5 or 05; three or four give all of
    // 2005.
    EXPECT_EQ(FormatDateTime("e|ee|eee|eeee", SmallNumbers, locale), "5|05|2005|2005");
    EXPECT_EQ(FormatDateTime("e", Afternoon, locale), "11");
}

TEST(DateFormatLocale, AdaptedDateFormats)
{
    struct Case {
        const char* format;
        int32_t calendarType;
        LANGID language;
        const char* expected;
    };
    // With types 3 to 5 each y becomes e and gg becomes ggg. With type 1, Japanese and Korean lose
    // the g letters but keep the spaces around them, while German stays as it is.
    const Case cases[] = {
        {"gg yyyy yy y yyy/M/d", 3, LANG_JAPANESE, "ggg eeee ee e eee/M/d"},
        {"gg y", 4, LANG_CHINESE, "ggg e"},
        {"yyyy", 5, LANG_ENGLISH, "eeee"},
        {"gg yyyy/MM/dd g", 1, LANG_JAPANESE, " yyyy/MM/dd "},
        {"gg yyyy", 1, LANG_KOREAN, " yyyy"},
        {"gg yyyy", 2, LANG_ENGLISH, "gg yyyy"},
        {"gg yyyy", 1, LANG_GERMAN, "gg yyyy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdaptDateFormat(c.format, c.calendarType, c.language), c.expected)
            << c.format << " " << c.calendarType;
}

}  // namespace

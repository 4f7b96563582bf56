/*
 * Checks FormatDateTime against fixed dates, first with the built-in default locale and then with
 * single locale fields changed, so that each expected text can be traced to one setting. Further
 * tests cover the helpers that supply a locale's formats: BuildTimeFormat composes a time format,
 * AdaptDateFormat rewrites a date format for a calendar, and ReadDateFormatLocale fills the whole
 * structure from the system. The reading test ends by formatting a date with the structure it
 * read.
 */
#include <gtest/gtest.h>

#include <string>

#include "date_format.h"

namespace {

const LCID EnglishUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
const LCID German = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);

const DateTimeFields Afternoon{2011, 11, 9, 14, 5, 7, 250};  // a Wednesday
const DateTimeFields Midnight{2011, 11, 9, 0, 0, 0, 0};
// Hour, minute and second are all zero here, so the empty format still leaves the time out:
// milliseconds alone do not count as a time.
const DateTimeFields MidnightAndAHalfSecond{2011, 11, 9, 0, 0, 0, 500};
const DateTimeFields HalfPastMidnight{2011, 11, 9, 0, 30, 0, 0};
const DateTimeFields FivePastOne{2011, 11, 9, 13, 5, 0, 0};
const DateTimeFields Noon{2011, 11, 9, 12, 0, 0, 0};
const DateTimeFields SmallNumbers{2005, 3, 4, 9, 5, 6, 5};

// The time is held by value, so that a row can build its own date in place.
struct FormatCase {
    const char* format;
    DateTimeFields time;
    const char* expected;
};

// With the English defaults: "m/d/yy", "mmmm d, yyyy", "h:mm AMPM",
// "h:mm:ss AMPM", "/" and ":", "am" and "pm".
const FormatCase DefaultLocaleCases[] = {
    {"yyyy-mm-dd hh:nn:ss.zzz", Afternoon, "2011-11-09 14:05:07.250"},
    // c, and the empty format that works as c: the time only when not midnight
    {"", Afternoon, "11/9/11 2:05:07 pm"},
    {"", Midnight, "11/9/11"},
    {"", MidnightAndAHalfSecond, "11/9/11"},
    {"c", HalfPastMidnight, "11/9/11 12:30:00 am"},
    {"ccc", Midnight, "11/9/11"},
    // minutes or month
    {"hh:mm", Afternoon, "14:05"},
    {"HH:MM", Afternoon, "14:05"},
    {"mm/dd", Afternoon, "11/09"},
    {"hh:nn mm", Afternoon, "14:05 11"},
    {"hh:mm:mm", Afternoon, "14:05:11"},
    {"h'x'mm", Afternoon, "14x05"},  // quoted letters do not count
    {"hxmm", Afternoon, "14x11"},    // any letter does
    {"hmmm", Afternoon, "1405"},     // minutes show at most two digits
    // the 12-hour clock
    {"h:mm am/pm", FivePastOne, "1:05 pm"},
    {"h:mm am/pm", HalfPastMidnight, "12:30 am"},
    {"h:mm am/pm", Noon, "12:00 pm"},
    {"h:mm AM/PM", FivePastOne, "1:05 PM"},
    {"h:mm Am/pM", FivePastOne, "1:05 pM"},
    {"h:mm a/p", FivePastOne, "1:05 p"},
    {"h:mm A/P", HalfPastMidnight, "12:30 A"},
    {"h ampm", FivePastOne, "1 pm"},
    {"h AMPM", HalfPastMidnight, "12 am"},
    {"h 'a' am/pm", FivePastOne, "1 a pm"},       // the onward look skips quoted text
    {"h ax am/pm", FivePastOne, "13 ax pm"},      // only the first a is looked at
    {"h h am/pm", FivePastOne, "13 1 pm"},        // another h ends the look
    {"h \"H\" am/pm", FivePastOne, "13 H pm"},    // also a quoted one
    {"am/pm h", FivePastOne, "pm 1"},             // on for the rest of the format
    // runs and their counts
    {"d dd ddd dddd", SmallNumbers, "4 04 Fri Friday"},
    {"dD", SmallNumbers, "44"},
    {"m mm mmm mmmm mmmmm", SmallNumbers, "3 03 Mar March March"},
    {"y yy yyy yyyy yyyyy", SmallNumbers, "05 05 2005 2005 2005"},
    {"h hh hhh", SmallNumbers, "9 09 09"},
    {"n nn nnn", SmallNumbers, "5 05 05"},
    {"s ss sss", SmallNumbers, "6 06 06"},
    {"z zz zzz zzzz", SmallNumbers, "5 05 005 005"},
    {"aaa aaaa aaaaa", SmallNumbers, "Fri Friday Fridaya"},
    {"a aa A", SmallNumbers, "a aa A"},
    // named formats
    {"ddddd", Afternoon, "11/9/11"},
    {"dddddd", Afternoon, "November 9, 2011"},
    {"ddddddd", Afternoon, "November 9, 2011"},
    {"t", Afternoon, "2:05 pm"},
    {"tt", Afternoon, "2:05:07 pm"},
    {"ttt", Afternoon, "2:05:07 pm"},
    // day names through the calendar
    {"dddd", ZeroDateTime, "Saturday"},
    {"dddd", DateTimeFields{2000, 1, 1, 0, 0, 0, 0}, "Saturday"},
    {"dddd", DateTimeFields{2024, 2, 29, 0, 0, 0, 0}, "Thursday"},
    {"dddd", DateTimeFields{2100, 3, 1, 0, 0, 0, 0}, "Monday"},
    {"dddd", DateTimeFields{2011, 11, 13, 0, 0, 0, 0}, "Sunday"},
    {"yyyy-mm-dd hh:nn:ss.zzz", ZeroDateTime, "1899-12-30 00:00:00.000"},
    // literal text
    {"\"yyyy\" 'mm' yyyy", Afternoon, "yyyy mm 2011"},
    {"yyyy 'it's", Afternoon, "2011 it7"},  // s after the quote is the second
    {"yyyy 'hh:mm", Afternoon, "2011 hh:mm"},  // an unclosed quote runs to the end
    {"x-q#,", Afternoon, "x-q#,"},
};

// Many rows depend on what stands before or after a letter. In "hh:mm:mm" the first mm follows an
// hour and gives minutes, 05; the second follows minutes and gives the month, 11. In "h h am/pm"
// the look ahead from the first h stops at the second, so 13 is written before 1.
TEST(DateFormat, DefaultLocale)
{
    const DateFormatLocale locale = DefaultDateFormatLocale();
    for (const FormatCase& c : DefaultLocaleCases)
        EXPECT_EQ(FormatDateTime(c.format, c.time, locale), c.expected) << "format \"" << c.format << "\"";
}

TEST(DateFormat, SeparatorsComeFromTheLocale)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    // A slash or colon in a format is a placeholder for the locale's separator, not literal text.
    locale.dateSeparator = ".";
    locale.timeSeparator = "-";
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", Afternoon, locale), "2011.11.09 14-05");
    // An empty separator is used as it is, so day and month run together as 0911 with no fallback
    // to a slash.
    locale.dateSeparator = "";
    EXPECT_EQ(FormatDateTime("dd/mm", Afternoon, locale), "0911");
}

TEST(DateFormat, NamedFormatsExpandOneLevelWithTheirOwnState)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    // The short date names itself and the other named formats. Inside an expansion these give
    // nothing, which keeps ddddd from expanding without end; the five bars and the plain dd
    // remain.
    locale.shortDateFormat = "ddddd|c|t|tt|dddddd|dd";
    EXPECT_EQ(FormatDateTime("ddddd", Afternoon, locale), "|||||09");
    // At midnight c is the short date alone, so the result matches the line above; at another time
    // the long time would follow.
    EXPECT_EQ(FormatDateTime("c", Midnight, locale), "|||||09");
    locale.shortTimeFormat = "mm";  // no h before it inside: the month
    // The outer hh does not carry into the expansion of t, so mm is the month, 11, and not the
    // minutes, 05.
    EXPECT_EQ(FormatDateTime("hh t", Afternoon, locale), "14 11");
    locale.longTimeFormat = "h";  // starts with the 24-hour clock
    // The outer am/pm has already chosen the 12-hour clock, but the expansion of tt starts afresh
    // and writes 13. Back outside, the earlier choice still holds and h writes 1.
    EXPECT_EQ(FormatDateTime("am/pm tt h", FivePastOne, locale), "pm 13 1");
}

TEST(DateFormat, LocaleTexts)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    locale.amText = "vorm.";
    locale.pmText = "";
    // Month names count from January at 0 and day names from Sunday at 0, so 10 and 3 are the
    // November and Wednesday of the test date.
    locale.longMonthNames[10] = "Nebelmond";
    locale.shortDayNames[3] = "Mi";
    EXPECT_EQ(FormatDateTime("ampm|h|ddd mmmm", HalfPastMidnight, locale), "vorm.|12|Mi Nebelmond");
    // An empty pm text writes nothing, yet ampm still selects the 12-hour clock, so 13 becomes 1.
    EXPECT_EQ(FormatDateTime("ampm|h", FivePastOne, locale), "|1");
}

// The Gregorian calendar is its own alternate calendar.
TEST(DateFormat, AlternateCalendarYear)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    locale.locale = EnglishUs;
    // The run length picks the form: e gives 5, ee pads it to 05, and eee and eeee both give the
    // full year.
    EXPECT_EQ(FormatDateTime("e|ee|eee|eeee", SmallNumbers, locale), "5|05|2005|2005");
    EXPECT_EQ(FormatDateTime("e", Afternoon, locale), "11");
}

TEST(DateFormat, CutAfter256Characters)
{
    const DateFormatLocale locale = DefaultDateFormatLocale();
    // The input is longer than the limit and copied one for one, so exactly the first 256
    // characters must come back.
    EXPECT_EQ(FormatDateTime(std::string(300, 'x'), Afternoon, locale), std::string(256, 'x'));
    std::string manyYears, expected;
    // Sixty groups of five characters make 300. The cut at 256 falls after 51 whole groups and one
    // more character, so the result ends in a lone 2: a number may be split.
    for (int i = 0; i < 60; ++i) {
        manyYears += "yyyy ";
        expected += "2011 ";
    }
    expected.resize(256);
    EXPECT_EQ(FormatDateTime(manyYears, Afternoon, locale), expected);
}

TEST(DateFormat, BuiltTimeFormats)
{
    struct Case {
        int32_t clock, markInFront, leadingZero;
        bool withSeconds;
        const char* expected;
    };
    // Clock 0 adds the AMPM mark, at the end for markInFront 0 and at the front for 1 or 2. Clock
    // 1 has no mark, so markInFront has no effect in the last row. A leadingZero of 1 doubles only
    // the hour letter, since minutes and seconds have two letters anyway.
    const Case cases[] = {
        {0, 0, 0, false, "h:mm AMPM"},  {0, 0, 0, true, "h:mm:ss AMPM"},
        {0, 1, 1, false, "AMPM hh:mm"}, {0, 2, 0, true, "AMPM h:mm:ss"},
        {1, 0, 0, false, "h:mm"},       {1, 1, 1, true, "hh:mm:ss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildTimeFormat(c.clock, c.markInFront, c.leadingZero, c.withSeconds), c.expected)
            << c.clock << " " << c.markInFront << " " << c.leadingZero << " " << c.withSeconds;
}

TEST(DateFormat, AdaptedDateFormats)
{
    struct Case {
        const char* format;
        int32_t calendarType;
        LANGID language;
        const char* expected;
    };
    // Letters are replaced one for one, so yyyy, yy, y and yyy become eeee, ee, e and eee and keep
    // their lengths, while M, d and the separators stay. Type 5 changes the format even for
    // English, whereas type 1 depends on the language: Korean loses gg and German keeps it.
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

TEST(DateFormat, ReadsTheLocaleValues)
{
    const DateFormatLocale english = ReadDateFormatLocale(EnglishUs);
    EXPECT_EQ(english.shortDateFormat, "M/d/yyyy");
    EXPECT_EQ(english.dateSeparator, "/");
    EXPECT_EQ(english.timeSeparator, ":");
    EXPECT_EQ(english.shortTimeFormat, "h:mm AMPM");
    EXPECT_EQ(english.longTimeFormat, "h:mm:ss AMPM");
    EXPECT_EQ(english.amText, "AM");
    EXPECT_EQ(english.shortDayNames[0], "Sun");
    EXPECT_EQ(english.longDayNames[6], "Saturday");
    EXPECT_EQ(english.shortMonthNames[0], "Jan");
    EXPECT_EQ(english.longMonthNames[11], "December");
    // The default locale gives "11/9/11 2:05:07 pm" for the same call; the four-digit year and the
    // capital PM show that the values read are the ones used.
    EXPECT_EQ(FormatDateTime("", Afternoon, english), "11/9/2011 2:05:07 PM");

    const DateFormatLocale german = ReadDateFormatLocale(German);
    EXPECT_EQ(german.dateSeparator, ".");
    EXPECT_EQ(german.shortTimeFormat, "hh:mm");  // 24-hour clock with leading zero
    EXPECT_EQ(german.longDayNames[0], "Sonntag");
    EXPECT_EQ(german.longMonthNames[0], "Januar");
}

}  // namespace

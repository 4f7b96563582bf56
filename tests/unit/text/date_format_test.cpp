#include <gtest/gtest.h>

#include <string>

#include "date_format.h"
#include "japanese_code_page.h"

namespace {

const DateTimeFields Afternoon{2011, 11, 9, 14, 5, 7, 250};  // a Wednesday
const DateTimeFields Midnight{2011, 11, 9, 0, 0, 0, 0};
const DateTimeFields MidnightAndAHalfSecond{2011, 11, 9, 0, 0, 0, 500};
const DateTimeFields HalfPastMidnight{2011, 11, 9, 0, 30, 0, 0};
const DateTimeFields FivePastOne{2011, 11, 9, 13, 5, 0, 0};
const DateTimeFields Noon{2011, 11, 9, 12, 0, 0, 0};
const DateTimeFields SmallNumbers{2005, 3, 4, 9, 5, 6, 5};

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

TEST(DateFormat, DefaultLocale)
{
    const DateFormatLocale locale = DefaultDateFormatLocale();
    for (const FormatCase& c : DefaultLocaleCases)
        EXPECT_EQ(FormatDateTime(c.format, c.time, locale), c.expected) << "format \"" << c.format << "\"";
}

TEST(DateFormat, SeparatorsComeFromTheLocale)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    locale.dateSeparator = ".";
    locale.timeSeparator = "-";
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", Afternoon, locale), "2011.11.09 14-05");
    locale.dateSeparator = "";
    EXPECT_EQ(FormatDateTime("dd/mm", Afternoon, locale), "0911");
}

TEST(DateFormat, NamedFormatsExpandOneLevelWithTheirOwnState)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    locale.shortDateFormat = "ddddd|c|t|tt|dddddd|dd";
    EXPECT_EQ(FormatDateTime("ddddd", Afternoon, locale), "|||||09");
    EXPECT_EQ(FormatDateTime("c", Midnight, locale), "|||||09");
    locale.shortTimeFormat = "mm";  // no h before it inside: the month
    EXPECT_EQ(FormatDateTime("hh t", Afternoon, locale), "14 11");
    locale.longTimeFormat = "h";  // starts with the 24-hour clock
    EXPECT_EQ(FormatDateTime("am/pm tt h", FivePastOne, locale), "pm 13 1");
}

TEST(DateFormat, LocaleTexts)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    locale.amText = "vorm.";
    locale.pmText = "";
    locale.longMonthNames[10] = "Nebelmond";
    locale.shortDayNames[3] = "Mi";
    EXPECT_EQ(FormatDateTime("ampm|h|ddd mmmm", HalfPastMidnight, locale), "vorm.|12|Mi Nebelmond");
    EXPECT_EQ(FormatDateTime("ampm|h", FivePastOne, locale), "|1");
}

// Eras and years of the alternate calendar come from the locale, the leading
// zero of a one-letter year dropped; without an alternate calendar they show
// nothing.
TEST(DateFormat, AlternateCalendarPictures)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    EXPECT_EQ(FormatDateTime("g|e|eeee|y", Afternoon, locale), "|||11");
    locale.alternateCalendar = [](const char* picture, const DateTimeFields& date) {
        return "0" + std::string(picture) + std::to_string(date.day);
    };
    EXPECT_EQ(FormatDateTime("g|gg|ggg|e|ee|eee|eeee|eeeee", Afternoon, locale),
              "0gg9|0gg9|0gg9|yy9|0yy9|0yyyy9|0yyyy9|0yyyy9");
    locale.alternateCalendar = [](const char*, const DateTimeFields&) { return std::string("0"); };
    EXPECT_EQ(FormatDateTime("e", Afternoon, locale), "0");  // a lone zero stays
}

// In a double-byte code page a second byte is never a specifier, a quote or
// a clock marker.
TEST(DateFormat, DoubleByteCharactersStayLiteral)
{
    struct Case {
        const char* format;
        DateTimeFields time;
        const char* singleByte;
        const char* doubleByte;
    };
    const Case cases[] = {
        {"\x83y", Afternoon, "\x83" "11", "\x83y"},
        {"'\x83'y'", Afternoon, "\x83" "11", "\x83'y"},
        {"h\x83" "a am/pm", FivePastOne, "13\x83" "a pm", "1\x83" "a pm"},
        {"yyyy\x83", Afternoon, "2011\x83", "2011\x83"},  // a lead byte at the very end
    };
    DateFormatLocale locale = DefaultDateFormatLocale();
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.format, c.time, locale), c.singleByte) << "format \"" << c.format << "\"";
    locale.characters = JapaneseCharacters();
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.format, c.time, locale), c.doubleByte) << "format \"" << c.format << "\"";
}

TEST(DateFormat, CutAfter256Characters)
{
    const DateFormatLocale locale = DefaultDateFormatLocale();
    EXPECT_EQ(FormatDateTime(std::string(300, 'x'), Afternoon, locale), std::string(256, 'x'));
    std::string manyYears, expected;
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
    const Case cases[] = {
        {0, 0, 0, false, "h:mm AMPM"},  {0, 0, 0, true, "h:mm:ss AMPM"},
        {0, 1, 1, false, "AMPM hh:mm"}, {0, 2, 0, true, "AMPM h:mm:ss"},
        {1, 0, 0, false, "h:mm"},       {1, 1, 1, true, "hh:mm:ss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildTimeFormat(c.clock, c.markInFront, c.leadingZero, c.withSeconds), c.expected)
            << c.clock << " " << c.markInFront << " " << c.leadingZero << " " << c.withSeconds;
}

}  // namespace

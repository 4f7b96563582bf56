/*
 * Turns a date and time into text by walking a format string from left to right. FormatDateTime
 * hands the format to a DateTimeWriter, whose Append measures each run of a specifier letter and
 * adds the matching field, name or separator to one growing text. Named formats come from the
 * locale and pass through Append again, one level deeper, onto the same text. BuildTimeFormat
 * makes time formats in this same syntax, and DayOfWeek gives the index for the day names.
 */
#include "date_format.h"

#include <cstring>

namespace {

const std::size_t MaxFormattedLength = 256;

// The caller's format is level 1; a named format (c, ddddd, t ...) is
// expanded at level 2, where named formats give nothing.
const int NamedFormatLevel = 2;

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool StartsWithIgnoringCase(const std::string& text, std::size_t at, const char* word)
{
    const std::size_t length = std::strlen(word);
    if (text.size() - at < length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (UpperAscii(text[at + i]) != UpperAscii(word[i]))
            return false;
    return true;
}

bool IsClockMarker(const std::string& text, std::size_t at)
{
    return StartsWithIgnoringCase(text, at, "am/pm") || StartsWithIgnoringCase(text, at, "a/p") ||
           StartsWithIgnoringCase(text, at, "ampm");
}

// Pads but does not cut: 7 with two digits gives "07", 2024 with two gives "2024".
std::string Digits(unsigned value, int minimumDigits)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < minimumDigits)
        text.insert(0, minimumDigits - text.size(), '0');
    return text;
}

// Gathers the output in text_, which nested Append calls share. It keeps only references to the
// time and the locale, so both must outlive it.
class DateTimeWriter {
public:
    DateTimeWriter(const DateTimeFields& time, const DateFormatLocale& locale)
        : time_(time), locale_(locale)
    {
    }

    void Append(const std::string& format, int level);
    const std::string& Text() const { return text_; }

private:
    // The length of the run of `starter` that began just before `at`; moves
    // `at` past it.
    static int RunLength(const std::string& format, std::size_t& at, char starter)
    {
        int count = 1;
        while (at < format.size() && format[at] == starter) {
            ++at;
            ++count;
        }
        return count;
    }

    // The end of the text quoted by `quote` from `at`: its closing quote, or
    // the format's end.
    std::size_t QuoteEnd(const std::string& format, std::size_t at, char quote) const
    {
        // Goes by whole characters, so a second byte that equals the quote does not end the text.
        while (at < format.size() && format[at] != quote)
            at += locale_.characters.LengthAt(format, at);
        return at;
    }

    bool HourRunIsOnTwelveHourClock(const std::string& format, std::size_t at) const;
    // The level limit keeps a named format that names itself from recursing without end.
    void AppendNamed(const std::string& format, int level)
    {
        if (level < NamedFormatLevel)
            Append(format, level + 1);
    }
    void AppendHour(int count, bool twelveHour);
    void AppendDayName(bool longName)
    {
        text_ += (longName ? locale_.longDayNames : locale_.shortDayNames)[DayOfWeek(time_)];
    }
    void AppendMonth(int count);
    void AppendAlternateCalendar(const char* picture, bool dropLeadingZero);
    bool IsMidnight() const { return time_.hour == 0 && time_.minute == 0 && time_.second == 0; }
    bool BeforeNoon() const { return time_.hour < 12; }

    const DateTimeFields& time_;
    const DateFormatLocale& locale_;
    std::string text_;
};

// From just after an h-run: the first a outside quoted text, met before any
// further h, decides whether it is meant for the 12-hour clock.
bool DateTimeWriter::HourRunIsOnTwelveHourClock(const std::string& format, std::size_t at) const
{
    char quote = 0;
    for (; at < format.size(); at += locale_.characters.LengthAt(format, at)) {
        const char c = format[at];
        // This test comes before the quote handling, so even a quoted h ends the search.
        if (c == 'h' || c == 'H')
            return false;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == 'a' || c == 'A') {
            // The first unquoted a settles it, marker or not: in "h aaa am/pm" the day name gives
            // false.
            return IsClockMarker(format, at);
        }
    }
    return false;
}

void DateTimeWriter::AppendHour(int count, bool twelveHour)
{
    unsigned hour = time_.hour;
    if (twelveHour)
        hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    text_ += Digits(hour, count > 2 ? 2 : count);
}

void DateTimeWriter::AppendMonth(int count)
{
    if (count <= 2)
        text_ += Digits(time_.month, count);
    else if (count == 3)
        text_ += locale_.shortMonthNames[time_.month - 1];
    else
        text_ += locale_.longMonthNames[time_.month - 1];
}

void DateTimeWriter::AppendAlternateCalendar(const char* picture, bool dropLeadingZero)
{
    // Without an alternate calendar, g and e are consumed and add nothing.
    if (!locale_.alternateCalendar)
        return;
    std::string shown = locale_.alternateCalendar(picture, time_);
    if (dropLeadingZero && shown.size() > 1 && shown[0] == '0')
        shown.erase(0, 1);
    text_ += shown;
}

void DateTimeWriter::Append(const std::string& format, int level)
{
    char lastStart = ' ';  // the last letter that began a specifier, upper case
    bool twelveHour = false;
    std::size_t at = 0;
    while (at < format.size()) {
        const char starter = format[at];
        // A double-byte character is copied whole, so its second byte is not read as a specifier.
        // Clearing lastStart makes an m after it a month again.
        if (locale_.characters.IsLeadByte(static_cast<unsigned char>(starter))) {
            const std::size_t length = locale_.characters.LengthAt(format, at);
            text_.append(format, at, length);
            at += length;
            lastStart = ' ';
            continue;
        }
        ++at;
        char token = UpperAscii(starter);
        if (IsAsciiLetter(starter)) {
            // An m means minutes when the last letter was h: in "h:mm" the colon leaves lastStart
            // at H. It then becomes N, so a later m is the month.
            if (token == 'M' && lastStart == 'H')
                token = 'N';
            lastStart = token;
        }
        switch (token) {
        case 'Y':
            if (RunLength(format, at, starter) <= 2)
                text_ += Digits(time_.year % 100, 2);
            else
                text_ += Digits(time_.year, 4);
            break;
        case 'G':
            RunLength(format, at, starter);
            AppendAlternateCalendar("gg", false);
            break;
        case 'E': {
            const int count = RunLength(format, at, starter);
            AppendAlternateCalendar(count <= 2 ? "yy" : "yyyy", count == 1);
            break;
        }
        case 'M':
            AppendMonth(RunLength(format, at, starter));
            break;
        case 'D': {
            const int count = RunLength(format, at, starter);
            // By run length: 1 or 2 the number, 3 the short day name, 4 the long one, 5 the short
            // date format, 6 or more the long one.
            if (count <= 2)
                text_ += Digits(time_.day, count);
            else if (count <= 4)
                AppendDayName(count == 4);
            else
                AppendNamed(count == 5 ? locale_.shortDateFormat : locale_.longDateFormat, level);
            break;
        }
        case 'H': {
            const int count = RunLength(format, at, starter);
            // The marker may come after the hour, hence the look ahead. Once set, twelveHour holds
            // for the rest of this Append call; a nested call starts with its own.
            if (HourRunIsOnTwelveHourClock(format, at))
                twelveHour = true;
            AppendHour(count, twelveHour);
            break;
        }
        case 'N': {
            const int count = RunLength(format, at, starter);
            text_ += Digits(time_.minute, count > 2 ? 2 : count);
            break;
        }
        case 'S': {
            const int count = RunLength(format, at, starter);
            text_ += Digits(time_.second, count > 2 ? 2 : count);
            break;
        }
        case 'Z': {
            const int count = RunLength(format, at, starter);
            // Milliseconds are written as a number, not a fraction: 7 gives "7" for z and "007"
            // for zzz.
            text_ += Digits(time_.millisecond, count > 3 ? 3 : count);
            break;
        }
        case 'T':
            AppendNamed(RunLength(format, at, starter) == 1 ? locale_.shortTimeFormat
                                                            : locale_.longTimeFormat,
                        level);
            break;
        case 'C':
            RunLength(format, at, starter);
            // Guards the space too: without this test a nested c would add a lone space whenever
            // the time is not midnight.
            if (level < NamedFormatLevel) {
                AppendNamed(locale_.shortDateFormat, level);
                if (!IsMidnight()) {
                    text_ += ' ';
                    AppendNamed(locale_.longTimeFormat, level);
                }
            }
            break;
        case 'A': {
            // The a is already behind at, so each jump below is the marker's length less one. The
            // test for aaaa precedes the one for aaa, its prefix.
            const std::size_t start = at - 1;
            if (StartsWithIgnoringCase(format, start, "am/pm")) {
                // Copied out of the format itself, which keeps the caller's case; in "AM/PM" the
                // PM begins 3 characters in.
                text_.append(format, BeforeNoon() ? start : start + 3, 2);
                at += 4;
                twelveHour = true;
            } else if (StartsWithIgnoringCase(format, start, "a/p")) {
                text_ += format[BeforeNoon() ? start : start + 2];
                at += 2;
                twelveHour = true;
            } else if (StartsWithIgnoringCase(format, start, "ampm")) {
                text_ += BeforeNoon() ? locale_.amText : locale_.pmText;
                at += 3;
                twelveHour = true;
            } else if (StartsWithIgnoringCase(format, start, "aaaa")) {
                AppendDayName(true);
                at += 3;
            } else if (StartsWithIgnoringCase(format, start, "aaa")) {
                AppendDayName(false);
                at += 2;
            } else {
                text_ += starter;
            }
            break;
        }
        case '/':
            text_ += locale_.dateSeparator;
            break;
        case ':':
            text_ += locale_.timeSeparator;
            break;
        case '"':
        case '\'': {
            // Quoted text goes out without its quotes, and an unclosed quote runs to the format's
            // end. lastStart stays, so the m in h"x"m still means minutes.
            const std::size_t end = QuoteEnd(format, at, starter);
            text_.append(format, at, end - at);
            at = end < format.size() ? end + 1 : end;
            break;
        }
        default:
            text_ += starter;
        }
    }
}

}  // namespace

// Zeller's congruence, with 0 for Sunday. January and February count as months 13 and 14 of the
// year before, which puts the leap day last. For 29 February 2024: 29 + 39 + 2023 + 505 - 20 + 5 =
// 2581, and 2587 % 7 = 4, Thursday.
int DayOfWeek(const DateTimeFields& date)
{
    int year = date.year;
    int month = date.month;
    if (month < 3) {
        month += 12;
        --year;
    }
    const int day = date.day + (13 * (month + 1)) / 5 + year + year / 4 - year / 100 + year / 400;
    return (day + 6) % 7;  // the sum counts from Saturday
}

// English texts, with no lead bytes and no alternate calendar. The time formats come out as "h:mm
// AMPM" and "h:mm:ss AMPM".
DateFormatLocale DefaultDateFormatLocale()
{
    return DateFormatLocale{
        CodePageCharacters(),
        nullptr,
        "m/d/yy",
        "mmmm d, yyyy",
        BuildTimeFormat(0, 0, 0, false),
        BuildTimeFormat(0, 0, 0, true),
        "/",
        ":",
        "am",
        "pm",
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    };
}

// A nonzero clock leaves the marker out, and the marker is what puts Append on the 12-hour clock:
// 15:05 shows as "15:05" without it and "3:05 pm" with it.
std::string BuildTimeFormat(int32_t clock, int32_t markInFront, int32_t leadingZero, bool withSeconds)
{
    std::string format = leadingZero != 0 ? "hh:mm" : "h:mm";
    if (withSeconds)
        format += ":ss";
    if (clock != 0)
        return format;
    return markInFront != 0 ? "AMPM " + format : format + " AMPM";
}

std::string FormatDateTime(const std::string& format, const DateTimeFields& time,
                           const DateFormatLocale& locale)
{
    DateTimeWriter writer(time, locale);
    // An empty format means c: the short date, then the long time unless it is midnight.
    writer.Append(format.empty() ? "c" : format, 1);
    return writer.Text().substr(0, MaxFormattedLength);
}

/*
 * Collects a Windows locale's date and time formats, separators and names into one record, with a
 * default standing in for each value the system does not give. ReadDateFormatLocale queries the
 * system item by item, fits the date formats with AdaptDateFormat and has the time formats built
 * from the clock settings. One record is filled from the thread's locale during static
 * initialization, and ModuleDateFormatLocale returns that same record on each call, so later
 * changes of locale do not reach it.
 */
#include "date_format_locale.h"

#include "double_byte.h"
#include "whole_number.h"

namespace {

std::string LocaleText(LCID locale, LCTYPE item, const std::string& fallback)
{
    char buffer[256];
    int length = GetLocaleInfoA(locale, item, buffer, sizeof buffer);
    // The returned length counts the closing NUL, hence the minus one. A length of 1 is a value
    // that is really empty and stays so; only a failed call, such as for a text over the buffer's
    // size, takes the fallback.
    return length > 0 ? std::string(buffer, length - 1) : fallback;
}

int32_t LocaleNumber(LCID locale, LCTYPE item, int32_t fallback)
{
    char buffer[16];
    if (GetLocaleInfoA(locale, item, buffer, sizeof buffer) <= 0)
        return fallback;
    // The system gives numbers as text, so a text that does not parse also ends in the fallback.
    return WholeNumberOr(buffer, fallback);
}

std::string FirstCharacter(const std::string& text)
{
    // A longer separator such as ". " is cut to "."; an empty one stays empty.
    return text.substr(0, 1);
}

std::string AlternateCalendarDate(LCID locale, const char* picture, const DateTimeFields& date)
{
    SYSTEMTIME fields{};
    fields.wYear = date.year;
    fields.wMonth = date.month;
    fields.wDay = date.day;
    fields.wDayOfWeek = static_cast<WORD>(DayOfWeek(date));
    char buffer[256];
    // A failed call gives an empty text, not an error.
    if (GetDateFormatA(locale, DATE_USE_ALT_CALENDAR, &fields, picture, buffer, sizeof buffer) <= 0)
        return {};
    return buffer;
}

}  // namespace

DateFormatLocale ReadDateFormatLocale(LCID locale)
{
    const DateFormatLocale defaults = DefaultDateFormatLocale();
    // Starting from a copy means that whatever is not read below keeps its default, while the
    // untouched original supplies the fallbacks.
    DateFormatLocale values = defaults;
    values.characters = AnsiCharacters();
    // The function is stored in the returned record and outlives this call, so it holds the locale
    // by value.
    values.alternateCalendar = [locale](const char* picture, const DateTimeFields& date) {
        return AlternateCalendarDate(locale, picture, date);
    };

    const int32_t calendarType = LocaleNumber(locale, LOCALE_ICALENDARTYPE, 1);
    const LANGID language = PRIMARYLANGID(LANGIDFROMLCID(locale));
    values.shortDateFormat = AdaptDateFormat(
        LocaleText(locale, LOCALE_SSHORTDATE, defaults.shortDateFormat), calendarType, language);
    values.longDateFormat = AdaptDateFormat(
        LocaleText(locale, LOCALE_SLONGDATE, defaults.longDateFormat), calendarType, language);
    values.dateSeparator = FirstCharacter(LocaleText(locale, LOCALE_SDATE, defaults.dateSeparator));
    values.timeSeparator = FirstCharacter(LocaleText(locale, LOCALE_STIME, defaults.timeSeparator));
    values.amText = LocaleText(locale, LOCALE_S1159, defaults.amText);
    values.pmText = LocaleText(locale, LOCALE_S2359, defaults.pmText);

    // If none of the three can be read, the zeros mean a 12-hour clock with its mark at the end
    // and no leading zero.
    const int32_t clock = LocaleNumber(locale, LOCALE_ITIME, 0);
    const int32_t markInFront = LocaleNumber(locale, LOCALE_ITIMEMARKPOSN, 0);
    const int32_t leadingZero = LocaleNumber(locale, LOCALE_ITLZERO, 0);
    values.shortTimeFormat = BuildTimeFormat(clock, markInFront, leadingZero, false);
    values.longTimeFormat = BuildTimeFormat(clock, markInFront, leadingZero, true);

    for (int month = 0; month < 12; ++month) {
        // The name constants of the twelve months are consecutive, so January's plus the offset
        // reaches each one.
        values.shortMonthNames[month] = LocaleText(locale, LOCALE_SABBREVMONTHNAME1 + month,
                                                   defaults.shortMonthNames[month]);
        values.longMonthNames[month] =
            LocaleText(locale, LOCALE_SMONTHNAME1 + month, defaults.longMonthNames[month]);
    }
    // The locale counts its days from Monday (1) to Sunday (7).
    for (int day = 0; day < 7; ++day) {
        // The record starts at Sunday: day 0 gives offset 6, the locale's seventh day, and day 1
        // gives offset 0, Monday.
        const LCTYPE fromMonday = (day + 6) % 7;
        values.shortDayNames[day] =
            LocaleText(locale, LOCALE_SABBREVDAYNAME1 + fromMonday, defaults.shortDayNames[day]);
        values.longDayNames[day] =
            LocaleText(locale, LOCALE_SDAYNAME1 + fromMonday, defaults.longDayNames[day]);
    }
    return values;
}

namespace {
// Filled while the module's statics are set up, so another file's static initializer must not
// count on it being ready.
const DateFormatLocale LoadedDateFormatLocale = ReadDateFormatLocale(GetThreadLocale());
}

const DateFormatLocale& ModuleDateFormatLocale()
{
    return LoadedDateFormatLocale;
}

std::string AdaptDateFormat(const std::string& format, int32_t calendarType, LANGID primaryLanguage)
{
    const bool alternateCalendar = calendarType >= 3 && calendarType <= 5;
    const bool farEast = primaryLanguage == LANG_CHINESE || primaryLanguage == LANG_JAPANESE ||
                         primaryLanguage == LANG_KOREAN;
    if (!alternateCalendar && !farEast)
        return format;
    const AnsiCharacters characters;
    std::string adapted;
    std::size_t at = 0;
    while (at < format.size()) {
        // Walking by whole characters keeps the second byte of a double-byte character from being
        // taken for a "g" or "y".
        const std::size_t length = characters.LengthAt(format, at);
        if (length > 1) {
            adapted.append(format, at, length);
        } else if (!alternateCalendar) {
            if (format[at] != 'g')
                adapted += format[at];
        } else if (format.compare(at, 2, "gg") == 0) {
            // The extra step here and the common one at the loop's end together pass the whole
            // picture. "ggyy/MM" becomes "gggee/MM": the era grows by one letter, and each "y"
            // turns into one "e".
            adapted += "ggg";
            at += 1;
        } else if (format.compare(at, 4, "yyyy") == 0) {
            adapted += "eeee";
            at += 3;
        } else if (format.compare(at, 2, "yy") == 0) {
            adapted += "ee";
            at += 1;
        } else {
            adapted += format[at] == 'y' ? 'e' : format[at];
        }
        at += length;
    }
    return adapted;
}

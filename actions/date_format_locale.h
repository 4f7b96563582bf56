// The values of a Windows locale that the date formatting reads.
#ifndef BV_DATE_FORMAT_LOCALE_H
#define BV_DATE_FORMAT_LOCALE_H

#include <windows.h>

#include <cstdint>
#include <string>

#include "date_format.h"

// Each value, or its default; the formats in the system's ANSI code page.
DateFormatLocale ReadDateFormatLocale(LCID locale);

// The thread's locale as it stood when the module was loaded.
const DateFormatLocale& ModuleDateFormatLocale();

// A locale's date format made fit for the formatting: for the calendar types
// 3 to 5 the era and year pictures become the alternate calendar's, for other
// Chinese, Japanese and Korean locales the era pictures go.
std::string AdaptDateFormat(const std::string& format, int32_t calendarType, LANGID primaryLanguage);

#endif

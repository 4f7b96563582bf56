// Any format, locale texts, code page and date-time: the formatting ends,
// stays within its 256 characters and touches no memory it should not.
#include "date_format.h"
#include "fuzz_support.h"

namespace {

// Each field is drawn on its own, so a day that its month lacks, such as 31 February, can come up
// too.
DateTimeFields DrawDateTime(FuzzedDataProvider& input)
{
    DateTimeFields time;
    time.year = input.ConsumeIntegralInRange<uint16_t>(1601, 9999);
    time.month = input.ConsumeIntegralInRange<uint16_t>(1, 12);
    time.day = input.ConsumeIntegralInRange<uint16_t>(1, 31);
    time.hour = input.ConsumeIntegralInRange<uint16_t>(0, 23);
    time.minute = input.ConsumeIntegralInRange<uint16_t>(0, 59);
    time.second = input.ConsumeIntegralInRange<uint16_t>(0, 59);
    time.millisecond = input.ConsumeIntegralInRange<uint16_t>(0, 999);
    return time;
}

DateFormatLocale DrawLocale(FuzzedDataProvider& input)
{
    DateFormatLocale locale = DefaultDateFormatLocale();
    // The lead bytes are drawn as well, so a drawn text may break off inside a double-byte
    // character.
    locale.characters = DrawCodePage(input);
    for (std::string* text : {&locale.shortDateFormat, &locale.longDateFormat, &locale.shortTimeFormat,
                              &locale.longTimeFormat, &locale.amText, &locale.pmText})
        if (input.ConsumeBool())
            *text = input.ConsumeRandomLengthString(16);
    // The calendar callback ignores its arguments and answers one drawn text. It captures that
    // text by copy, because the local string ends with this block while the locale is returned.
    if (input.ConsumeBool()) {
        const std::string shown = input.ConsumeRandomLengthString(8);
        locale.alternateCalendar = [shown](const char*, const DateTimeFields&) { return shown; };
    }
    return locale;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const DateTimeFields time = DrawDateTime(input);
    const DateFormatLocale locale = DrawLocale(input);
    // Drawn last, since it takes all the input that is left; anything drawn after it would get no
    // data.
    const std::string format = input.ConsumeRemainingBytesAsString();
    Require(FormatDateTime(format, time, locale).size() <= 256, "at most 256 characters");
    return 0;
}

/*
 * Judges characters rather than bytes; a failed conversion yields an empty copy, which counts as
 * blank.
 */
#include "wide_blank.h"

#include "wide_text.h"

bool IsBlankAsWideText(const std::string& text)
{
    for (wchar_t c : WideText(text))
        if (c > L' ')
            return false;
    return true;
}

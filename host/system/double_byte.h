// The characters of 8-bit texts in the system's ANSI code page.
#ifndef BV_DOUBLE_BYTE_H
#define BV_DOUBLE_BYTE_H

#include "code_page_characters.h"

class AnsiCharacters : public CodePageCharacters {
public:
    // Reads the lead-byte ranges of the ANSI code page; none at all when the
    // system has no double-byte support.
    AnsiCharacters();
};

#endif

// The characters of code page 932, whose lead bytes are 81-9F and E0-FC,
// for the double-byte cases of the text tests.
#ifndef BV_TEST_JAPANESE_CODE_PAGE_H
#define BV_TEST_JAPANESE_CODE_PAGE_H

#include "code_page_characters.h"

inline CodePageCharacters JapaneseCharacters()
{
    CodePageCharacters::LeadBytes leadBytes;
    for (unsigned byte = 0x81; byte <= 0xFC; ++byte)
        leadBytes[byte] = byte <= 0x9F || byte >= 0xE0;
    return CodePageCharacters(leadBytes);
}

#endif

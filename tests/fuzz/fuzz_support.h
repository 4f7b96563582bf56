// What the fuzz targets share: properties that make a finding when broken,
// and code pages drawn from the input.
#ifndef BV_FUZZ_SUPPORT_H
#define BV_FUZZ_SUPPORT_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "code_page_characters.h"

inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", property);
        std::abort();
    }
}

inline std::string TextOf(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Single bytes only, or any set of lead bytes.
inline CodePageCharacters DrawCodePage(FuzzedDataProvider& input)
{
    CodePageCharacters::LeadBytes leadBytes;
    if (input.ConsumeBool())
        for (unsigned byte = 0; byte < 256; byte += 8)
            leadBytes |= CodePageCharacters::LeadBytes(input.ConsumeIntegral<uint8_t>()) << byte;
    return CodePageCharacters(leadBytes);
}

#endif

// What the text actions must give, written the plainest way, apart from the
// module's code: each text case's result is checked against one of these
// once, outside the timing.
#ifndef BENCH_REFERENCES_H
#define BENCH_REFERENCES_H

#include <string>

#include "../tests/plain_url_coding.h"  // PlainUrlEncoded, PlainUrlDecoded

// By characters of the ANSI code page, each double-byte one kept whole.
std::string PlainReversed(const std::string& text);

// Through the 16-bit copy: the blanks 0 to 32 removed at both ends.
std::string PlainTrimmed(const std::string& text);

// The start or the end compared by the user's locale, one CompareStringA call.
bool PlainStartsWith(const std::string& text, const std::string& start);
bool PlainEndsWith(const std::string& text, const std::string& end);

#endif

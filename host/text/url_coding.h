// Percent coding of texts, byte by byte.
#ifndef BV_URL_CODING_H
#define BV_URL_CODING_H

#include <string>
#include <string_view>

// Every byte but A-Z, a-z, 0-9, "-", "." and "_" becomes "%" and two
// upper-case hexadecimal digits; the space and "~" are escaped too.
std::string UrlEncodeText(std::string_view text);

// "%" takes the next two characters (fewer at the end of the text), which
// must be one or two hexadecimal digits; any other escape makes the whole
// result empty.  "+" stays "+" and "%00" gives a zero byte.
std::string UrlDecodeText(std::string_view text);

#endif

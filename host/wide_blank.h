// The blank test of the actions that judge a text on its 16-bit copy.
#ifndef BV_WIDE_BLANK_H
#define BV_WIDE_BLANK_H

#include <string>

// True when the 16-bit copy in the ANSI code page holds no character above
// the space: the empty text included.
bool IsBlankAsWideText(const std::string& text);

#endif

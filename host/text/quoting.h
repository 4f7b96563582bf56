// Putting a text in quotes and taking it out of them, one character of the
// code page at a time, so that no byte of a double-byte character counts as
// a quote.
#ifndef BV_QUOTING_H
#define BV_QUOTING_H

#include <string>

#include "code_page_characters.h"

// The text between two quotes, with every quote inside it doubled.  A quote
// that is not exactly one character leaves the text as it is.
std::string QuotedText(const std::string& text, const std::string& quote,
                       const CodePageCharacters& characters);

// A text that starts with the quote, out of its quotes up to the closing one,
// each doubled quote made one; a text that does not start with it, or a quote
// that is not exactly one character, leaves the text as it is.
std::string DequotedText(const std::string& text, const std::string& quote,
                         const CodePageCharacters& characters);

#endif

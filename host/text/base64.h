// Base64 coding of 8-bit texts and bytes: the alphabet A-Z a-z 0-9 + / with
// "=" as the pad, as one line without breaks.
#ifndef BV_BASE64_H
#define BV_BASE64_H

#include <string>

// Every three bytes become four characters; a final one or two bytes become
// two or three characters padded with "=" to four.
std::string Base64Encode(const std::string& bytes);

// Reads groups of four characters from the start; an incomplete group at the
// end is ignored.  A group with "=" in its third place gives one byte, with
// "=" in its fourth place two, and ends the decoding there.  A character of
// code 128 or above in a group that is read throws std::runtime_error
// ("Range check error"); any other character outside the alphabet counts as
// the value 0, so its group decodes wrongly and nothing is reported.
std::string Base64Decode(const std::string& text);

#endif

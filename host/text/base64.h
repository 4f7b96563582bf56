// Base64 coding of 8-bit texts and bytes: the alphabet A-Z a-z 0-9 + / with
// "=" as the pad, as one line without breaks.
#ifndef BV_BASE64_H
#define BV_BASE64_H

#include <cstddef>
#include <string>
#include <string_view>

// Four characters for every three bytes or part of three; std::bad_alloc
// when that count would wrap.
std::size_t Base64TextLength(std::size_t byteCount);

// Writes the Base64 text of the bytes, Base64TextLength(bytes.size())
// characters, and returns its end.  Pieces coded one after the other make one
// text when every piece but the last holds a multiple of three bytes.
char* Base64EncodeTo(std::string_view bytes, char* text);

// Every three bytes become four characters; a final one or two bytes become
// two or three characters padded with "=" to four.
std::string Base64Encode(std::string_view bytes);

// Reads groups of four characters from the start; an incomplete group at the
// end is ignored.  A group with "=" in its third place gives one byte, with
// "=" in its fourth place two, and ends the decoding there.  A character of
// code 128 or above in a group that is read throws std::runtime_error
// ("Range check error"); any other character outside the alphabet counts as
// the value 0, so its group decodes wrongly and nothing is reported.
std::string Base64Decode(std::string_view text);

// Base64Decode into a buffer of at least text.size() / 4 * 3 bytes; the count
// of bytes it wrote.
std::size_t Base64DecodeTo(std::string_view text, char* bytes);

#endif

// Pieces of texts shared by the string actions.
#ifndef BV_STRING_HELPERS_H
#define BV_STRING_HELPERS_H

#include <cstdint>
#include <string>

// The first or last count bytes; the whole text when it is shorter, the empty
// text when count is 0 or negative.
std::string FirstBytes(const std::string& text, int64_t count);
std::string LastBytes(const std::string& text, int64_t count);

#endif

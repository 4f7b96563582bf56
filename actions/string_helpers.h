// Pieces of texts shared by the string actions.
#ifndef BV_STRING_HELPERS_H
#define BV_STRING_HELPERS_H

#include <cstdint>
#include <string_view>

// The first or last count bytes; the whole text when it is shorter, the empty
// text when count is 0 or negative.
std::string_view FirstBytes(std::string_view text, int64_t count);
std::string_view LastBytes(std::string_view text, int64_t count);

#endif

// Lists of publication variables: the name lists that actions take, and the
// full set of variables, which only the host can tell by saving them all.
#ifndef BV_VARIABLE_LIST_H
#define BV_VARIABLE_LIST_H

#include <string>

#include "split_text.h"

// The items of a name list: "|" counts as ",", each item trimmed, empty
// items and duplicates kept, in list order.
TArrayStrings NameListItems(const std::string& list);

// An item holding "*" anywhere is a prefix pattern: the item without its
// last character is the prefix, which a name must begin with, byte for byte.
bool IsPrefixPattern(const std::string& item);
bool MatchesPrefixPattern(const std::string& name, const std::string& pattern);

// Lines of the host's variables file read name "=" value; a line without
// "=" has the empty name and the whole line as its value.
bool HasNameAndValue(const std::string& line);
std::string LineName(const std::string& line);
std::string LineValue(const std::string& line);

// Every variable's line, as the host saves them into a temporary file that is
// deleted again on every path.  No file from the host gives no lines; a file
// that cannot be read throws.
TArrayStrings FetchHostVariables();

#endif

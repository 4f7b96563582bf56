// Lists of publication variables: the name lists that actions take, and the
// full set of variables, which only the host can tell by saving them all.
#ifndef BV_VARIABLE_LIST_H
#define BV_VARIABLE_LIST_H

#include <string>
#include <string_view>
#include <vector>

#include "split_text.h"

// The items of a name list: "|" counts as ",", each item trimmed, empty
// items and duplicates kept, in list order.
TArrayStrings NameListItems(const std::string& list);

// An item holding "*" anywhere is a prefix pattern: the item without its
// last character is the prefix, which a name must begin with, byte for byte.
bool IsPrefixPattern(const std::string& item);
bool MatchesPrefixPattern(std::string_view name, std::string_view pattern);

// Lines of the host's variables file read name "=" value; a line without
// "=" has the empty name and the whole line as its value.
bool HasNameAndValue(std::string_view line);
std::string_view LineName(std::string_view line);
std::string_view LineValue(std::string_view line);

// Every variable's line, as the host saves them into a temporary file that is
// deleted again on every path.
class HostVariables {
public:
    HostVariables() = default;
    HostVariables(const HostVariables&) = delete;  // the lines point into the text
    HostVariables& operator=(const HostVariables&) = delete;

    // Replaces the lines with the host's.  No file from the host gives no
    // lines; a file that cannot be read throws.
    void Fetch();
    const std::vector<std::string_view>& Lines() const { return lines_; }
    std::size_t TextSize() const { return text_.size(); }  // in bytes, as the host wrote it

private:
    std::string text_;
    std::vector<std::string_view> lines_;
};

#endif

// Cutting a text into its parts at a separator.
#ifndef BV_SPLIT_TEXT_H
#define BV_SPLIT_TEXT_H

#include <string>
#include <vector>

using TArrayStrings = std::vector<std::string>;

// k occurrences of the separator (exact bytes, from the left, not
// overlapping) give k + 1 parts, empty ones kept, nothing trimmed.  An empty
// separator gives the whole text as the one part.
void SplitText(const std::string& separator, const std::string& text, TArrayStrings& parts);

#endif

/*
 * Cuts by repeated forward searches, each starting just after the separator found before.
 */
#include "split_text.h"

void SplitText(const std::string& separator, const std::string& text, TArrayStrings& parts)
{
    parts.clear();
    size_t start = 0;
    if (!separator.empty()) {
        for (size_t found; (found = text.find(separator, start)) != std::string::npos;
             start = found + separator.size())
            parts.push_back(text.substr(start, found - start));
    }
    // The rest after the last separator is a part even when empty: "a,,b" gives a, an empty part
    // and b, and "a," gives a and an empty part.
    parts.push_back(text.substr(start));
}

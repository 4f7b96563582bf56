// Any separator and text: the parts joined with the separator give the text
// back, and no part holds the separator.
#include "fuzz_support.h"
#include "split_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string separator = input.ConsumeRandomLengthString(8);
    const std::string text = input.ConsumeRemainingBytesAsString();
    TArrayStrings parts;
    SplitText(separator, text, parts);
    Require(!parts.empty(), "at least one part");
    std::string joined = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i)
        joined += separator + parts[i];
    Require(joined == text, "the parts joined give the text");
    if (separator.empty())
        Require(parts.size() == 1, "an empty separator leaves the text whole");
    else
        for (const std::string& part : parts)
            Require(part.find(separator) == std::string::npos, "no part holds the separator");
    return 0;
}

// bvMidStr: a number of bytes of a text from a start position.
#include <cstdint>
#include <string>
#include <string_view>

#include "actions.h"
#include "text.h"
#include "variables.h"
#include "whole_number.h"

namespace {

// Positions count from 1; a start below 1 counts as 1 without shortening
// the count.
std::string Middle(std::string_view text, int32_t start, int32_t count)
{
    if (text.empty() || start > static_cast<int64_t>(text.size()) || count < 0)
        return {};
    const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
    return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

}  // namespace

uint8_t MidStrActionExec(const char* text, const char* start, const char* count, const char* resultVariable)
{
    const std::string_view source = TextView(text);
    const int32_t length = static_cast<int32_t>(source.size());
    SetVariable(resultVariable, Middle(source, WholeNumberOr(start, 0), WholeNumberOr(count, length)));
    return 1;
}

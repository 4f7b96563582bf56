// bvDupeStr: a text repeated a number of times.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "actions.h"
#include "text.h"
#include "variables.h"
#include "whole_number.h"

namespace {

std::string Repeated(std::string_view text, int32_t count)
{
    if (count <= 0 || text.empty())
        return {};
    const uint64_t length = static_cast<uint64_t>(text.size()) * static_cast<uint64_t>(count);
    // Checked before allocating: the guard ends the action, nothing is written.
    if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        throw std::runtime_error("bvDupeStr: the result would exceed 2147483647 bytes");
    std::string result(static_cast<std::size_t>(length), '\0');
    // Each copy takes all that is written so far: few calls, however short the text.
    std::size_t written = text.copy(result.data(), text.size());
    while (written < result.size()) {
        const std::size_t piece = std::min(written, result.size() - written);
        std::memcpy(result.data() + written, result.data(), piece);
        written += piece;
    }
    return result;
}

}  // namespace

uint8_t DupeStrActionExec(const char* text, const char* count, const char* resultVariable)
{
    SetVariable(resultVariable, Repeated(TextView(text), WholeNumberOr(count, 0)));
    return 1;
}

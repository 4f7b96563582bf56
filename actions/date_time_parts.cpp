/*
 * Turns three number texts into 16-bit values, runs the caller's test on them and stores the
 * answer as a boolean text.
 */
#include "date_time_parts.h"

#include <optional>

#include "failure.h"
#include "variables.h"
#include "whole_number.h"

namespace {

std::optional<uint16_t> NarrowedPart(const std::string& text)
{
    const std::optional<int32_t> number = ParseWholeNumber(text);
    if (!number)
        return std::nullopt;
    // Values out of range wrap and are not refused: 65537 becomes 1 and -1 becomes 65535.
    return static_cast<uint16_t>(static_cast<uint32_t>(*number));
}

}  // namespace

uint8_t AnswerPartsTest(ActionId action, const std::string& first, const std::string& second,
                        const std::string& third, const std::string& resultVariable, PartsTest test)
{
    const std::optional<uint16_t> a = NarrowedPart(first), b = NarrowedPart(second), c = NarrowedPart(third);
    // A single unreadable part is enough to skip the test.
    if (!a || !b || !c)
        return ReportFailure(InvalidArgumentsMessage(action), resultVariable);
    SetVariable(resultVariable, BooleanText(test(*a, *b, *c)));
    return 1;
}

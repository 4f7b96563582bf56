// The validity tests of three-part dates and times given as number texts.
#ifndef BV_DATE_TIME_PARTS_H
#define BV_DATE_TIME_PARTS_H

#include <cstdint>
#include <string>

#include "calling_convention.h"

// Each part is a whole number narrowed to its low 16 bits before the test.
using PartsTest = bool (*)(uint16_t first, uint16_t second, uint16_t third);

// Writes whether the three parts pass the test as "True" or "False" and
// returns 1; when a part is no whole number, reports the arguments of the
// action `action` as invalid and returns 0.
uint8_t AnswerPartsTest(ActionId action, const std::string& first, const std::string& second,
                        const std::string& third, const std::string& resultVariable, PartsTest test);

#endif

// A harmless action with a known outcome, for the tests of the boundary that
// need one to run: bvStartsStr on these texts writes "True" to "Probe".
#ifndef PROBE_ACTION_H
#define PROBE_ACTION_H

#include <iterator>
#include <string>
#include <vector>

#include "calling_convention.h"

constexpr ActionId ProbeActionId = 1;  // bvStartsStr (text, start, result variable)
const char* const ProbeRecord[] = {"abc", "a", "Probe"};
const std::vector<std::string> ProbeParameters(std::begin(ProbeRecord), std::end(ProbeRecord));

#endif

// The baselines that the actions are timed against: the least work each
// action must do, written plainly in the benchmark.
#ifndef BENCH_BASELINES_H
#define BENCH_BASELINES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calling_convention.h"

// One pass over each text, as reading a zero-terminated text takes at least.
std::size_t PassOver(const std::vector<std::string>& texts);

// The host's copy of a result: the callback through which the module sets it.
void HandOverToHost(const char* variable, const char* value);

// One CompareStringA call by the user's locale, flags 0: whether it finds
// the texts equal.
bool SameForLocale(std::string_view a, std::string_view b);

// Base64 with one table-driven pass, pads included.
std::string Base64Text(const std::string& bytes);

// A file's bytes read in pieces, their Base64 text made in one pass into a
// text sized once, and handed to the host.
void EncodeFileAtLeastCost(const std::string& path, const char* variable);

// The bytes of a Base64 text decoded in one pass into a buffer sized once and
// written to a new file in one write.
void DecodeFileAtLeastCost(const std::string& text, const std::string& path);

// Three overwrites of a whole file in pieces of `piece` bytes, each flushed,
// then the file deleted.
void OverwriteAndDelete(const std::string& path, std::size_t piece);

// An action that does nothing: the host's convention in, one callback out.
VY_EXPORT uint32_t TrivialAction(ActionId id, const char* const* params);

#endif

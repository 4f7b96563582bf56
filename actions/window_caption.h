// Removing and restoring the caption of any window, given its handle as text.
#ifndef BV_WINDOW_CAPTION_H
#define BV_WINDOW_CAPTION_H

#include <cstdint>
#include <string>

#include "calling_convention.h"

enum class CaptionChange { Hide, Show };

// Clears or sets the caption bits of the window's style and redraws its
// frame.  Writes "True" to resultVariable and returns 1, or reports the
// failure for the action `action` and returns 0.
uint8_t ChangeWindowCaption(ActionId action, const std::string& handleText, const std::string& resultVariable,
                            CaptionChange change);

#endif

// A window handle given to an action as a whole number.
#ifndef BV_WINDOW_NUMBER_H
#define BV_WINDOW_NUMBER_H

#include <windows.h>

#include <cstdint>

// The number's 32 bits are the handle, of a window of any process.  Widened
// by sign as the system widens 32-bit handles (LongToHandle), so that a
// negative number names the same window in a 64-bit process too.
inline HWND WindowFromNumber(int32_t number) { return static_cast<HWND>(LongToHandle(number)); }

#endif

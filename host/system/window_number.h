// A window handle given to an action as a whole number.
#ifndef BV_WINDOW_NUMBER_H
#define BV_WINDOW_NUMBER_H

#include <windows.h>

#include <cstdint>

// The number's 32 bits are the handle, of a window of any process, taken as
// the system takes a 32-bit handle value (LongToHandle): one rule for every
// action that reads a window from a number.
inline HWND WindowFromNumber(int32_t number) { return static_cast<HWND>(LongToHandle(number)); }

#endif

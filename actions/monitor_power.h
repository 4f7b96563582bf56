// What the monitor actions share: the display power request to the calling
// thread's active window.
#ifndef BV_MONITOR_POWER_H
#define BV_MONITOR_POWER_H

#include <windows.h>

#include <cstdint>

const LPARAM DisplayOff = 2;  // 2 turns the display off; 1 would only lower its power
const LPARAM DisplayOn = -1;

// Sends WM_SYSCOMMAND / SC_MONITORPOWER with the power argument to the
// active window and waits for the answer: 0 writes "True", any other answer
// "False".  Without an active window nothing is sent and "False" written.
// Always 1; LastError is never written.
uint8_t RequestDisplayPower(LPARAM power, const char* resultVariable);

#endif

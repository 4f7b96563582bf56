// The picture actions' capture: a window's device context copied into a
// screen-compatible bitmap and saved as an uncompressed Windows bitmap file.
#ifndef BV_SHOTS_UTILITIES_H
#define BV_SHOTS_UTILITIES_H

#include <windows.h>

#include <cstdint>
#include <string>

// Saves the picture of the window's whole rectangle, frame and title bar
// included, to the file (replaced when it exists).  False, with the thread's
// last error code telling why, when the window gives no device context or no
// rectangle, or when its picture cannot be copied into the bitmap; no file
// is then written, and one of that name stays as it was.  A bitmap that
// cannot be made or a file that cannot be created or written throws
// std::runtime_error.
bool CaptureWindowToFile(HWND window, const std::string& path);

// The window the user works with, of whatever program.
bool CaptureForegroundWindow(const std::string& path);

// The whole screen.
bool CaptureDesktopWindow(const std::string& path);

// Writes a device-dependent bitmap (not selected into any device context) as
// a bitmap file of the given depth: 1, 4 or 8 bits per pixel with a colour
// table, 16, 24 or 32 without.  Throws std::runtime_error when the file
// cannot be created or written or the pixels cannot be read.
void SaveBitmapFile(HBITMAP bitmap, WORD bitsPerPixel, const std::string& path);

#endif

// Windows of the test's own, and the handle texts that name them to the
// actions.  A window class is registered on its first use and kept.
#ifndef TEST_WINDOW_H
#define TEST_WINDOW_H

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

// A new window of the named class, not shown; null when it cannot be made.
inline HWND NewTestWindow(const char* className, const char* title, DWORD style, int x, int y, int width,
                          int height, WNDPROC procedure = DefWindowProcA, DWORD extendedStyle = 0,
                          HWND owner = nullptr)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);  // already there after the first window
    return CreateWindowExA(extendedStyle, className, title, style, x, y, width, height, owner, nullptr,
                           windowClass.hInstance, nullptr);
}

// The window's handle as a number in the given printf format.
inline std::string Formatted(const char* format, HWND window)
{
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(reinterpret_cast<uintptr_t>(window)));
    return text;
}

inline std::string Decimal(HWND window) { return Formatted("%u", window); }

#endif

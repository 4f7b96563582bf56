// The system's message text for an error code without its trailing full stop
// and line break: as the module reports it, and as the test host quotes the
// reason of a failure.
#ifndef SYSTEM_MESSAGE_H
#define SYSTEM_MESSAGE_H

#include <windows.h>

#include <string>

inline std::string SystemMessage(DWORD code)
{
    char buffer[256];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  code, 0, buffer, sizeof buffer, nullptr);
    std::string text(buffer, length);
    while (!text.empty() && (text.back() == '.' || static_cast<unsigned char>(text.back()) <= 32))
        text.pop_back();
    return text;
}

#endif

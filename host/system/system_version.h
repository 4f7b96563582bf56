// The version of Windows that runs the module, as GetVersionExA reports it.
#ifndef BV_SYSTEM_VERSION_H
#define BV_SYSTEM_VERSION_H

#include <windows.h>

// Zero fields but the record's size when the call fails.
inline OSVERSIONINFOA SystemVersion()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    return version;
}

#endif

/*
 * Queries a screen device context that is obtained afresh on each call.
 */
#include "screen_caps.h"

#include <windows.h>

#include "holders.h"

int ScreenDeviceCaps(int index)
{
    const WindowDeviceContext screen(nullptr, GetDC(nullptr));
    return screen.Get() ? GetDeviceCaps(screen.Get(), index) : 0;
}

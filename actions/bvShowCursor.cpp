// bvShowCursor: raises the system's cursor display counter by one.
#include <windows.h>

#include "actions.h"

uint8_t ShowCursorActionExec()
{
    ShowCursor(TRUE);
    return 1;
}

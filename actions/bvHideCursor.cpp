// bvHideCursor: lowers the system's cursor display counter by one.
#include <windows.h>

#include "actions.h"

uint8_t HideCursorActionExec()
{
    ShowCursor(FALSE);
    return 1;
}

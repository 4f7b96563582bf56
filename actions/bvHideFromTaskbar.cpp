// bvHideFromTaskbar: hides the publication's taskbar button.
#include <windows.h>

#include "actions.h"
#include "publication_windows.h"

uint8_t HideFromTaskbarActionExec()
{
    ShowPublicationWindow(ApplicationWindowClass, SW_HIDE);
    return 1;
}

// bvHidePublication: hides the publication window and its taskbar button.
#include <windows.h>

#include "actions.h"
#include "publication_windows.h"

uint8_t HidePublicationActionExec()
{
    ShowPublicationWindow(PublicationWindowClass, SW_HIDE);
    ShowPublicationWindow(ApplicationWindowClass, SW_HIDE);
    return 1;
}

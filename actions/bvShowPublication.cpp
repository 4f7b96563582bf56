// bvShowPublication: restores the publication window and its taskbar button.
#include <windows.h>

#include "actions.h"
#include "publication_windows.h"

uint8_t ShowPublicationActionExec()
{
    ShowPublicationWindow(PublicationWindowClass, SW_RESTORE);
    ShowPublicationWindow(ApplicationWindowClass, SW_RESTORE);
    return 1;
}

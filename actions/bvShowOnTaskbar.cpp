// bvShowOnTaskbar: restores the publication's taskbar button.
#include <windows.h>

#include "actions.h"
#include "publication_windows.h"

uint8_t ShowOnTaskbarActionExec()
{
    ShowPublicationWindow(ApplicationWindowClass, SW_RESTORE);
    return 1;
}

/*
 * Looks the window up by class and current title on each call, so no handle is kept that could go
 * stale.
 */
#include "publication_windows.h"

#include <windows.h>

#include "variables.h"

const char* const PublicationWindowClass = "TWorkform";
const char* const ApplicationWindowClass = "TApplication";

void ShowPublicationWindow(const char* windowClass, int showCommand)
{
    HWND window = FindWindowA(windowClass, GetPublicationTitle().c_str());
    if (window)
        ShowWindow(window, showCommand);
}

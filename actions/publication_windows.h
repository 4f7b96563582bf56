// The host's windows that carry the running publication, found by class and
// by the publication's title.
#ifndef BV_PUBLICATION_WINDOWS_H
#define BV_PUBLICATION_WINDOWS_H

extern const char* const PublicationWindowClass;  // "TWorkform"
extern const char* const ApplicationWindowClass;  // "TApplication": the taskbar button

// Reads "PubTitle" anew, finds the window of that class and title and hands
// it the show command; a window not found is left alone.
void ShowPublicationWindow(const char* windowClass, int showCommand);

#endif

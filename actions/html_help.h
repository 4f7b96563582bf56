// Thin wrappers around HtmlHelpA, the entry point of the system's HTML Help
// control, for the commands that the help actions use.  Each passes the
// calling thread's active window as the caller; all but the first answer
// true when HTML Help returned a window.
#ifndef BV_HTML_HELP_H
#define BV_HTML_HELP_H

#include <cstdint>
#include <functional>
#include <string>

// Closes every help window of this process, whatever file it shows.
void HtmlHelpCloseAll(const std::string& helpFile);

bool HtmlHelpShowContents(const std::string& helpFile);
bool HtmlHelpShowIndex(const std::string& helpFile, const std::string& keyword);
// The full-text search page, with no query filled in and none started.
bool HtmlHelpShowSearch(const std::string& helpFile);
// A topic by its path inside the help file: "file::\topic".
bool HtmlHelpShowTopic(const std::string& helpFile, const std::string& topic);
// A topic by the context number that the help file maps to it.
bool HtmlHelpShowContext(const std::string& helpFile, int32_t context);

// The course of the actions that open a help window: a missing help file is
// reported without any help call; otherwise `show` runs, and a help call
// that gave no window reports the system's last error.
uint8_t OpenHelpAction(const char* helpFile, const char* resultVariable,
                       const std::function<bool()>& show);

#endif

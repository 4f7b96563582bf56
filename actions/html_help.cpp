/*
 * Each help request becomes one HtmlHelpA call made through CallHtmlHelp, and ShowsWindow turns
 * the handle it gives back into a yes or no. What varies is the command and its arguments: a topic
 * path is joined to the file name, while a keyword, a number or a search record travels in the
 * data. OpenHelpAction takes such a call as a function, so that the file check can come before it.
 */
#include "html_help.h"

#include <windows.h>
#include <htmlhelp.h>

#include "failure.h"
#include "paths.h"

namespace {

// Two of the fields are pointers, so this holds only where pointers are 32 bits wide; with 64-bit
// ones the build stops here.
static_assert(sizeof(HH_FTS_QUERY) == 32, "the full-text search record is eight 32-bit fields");

bool ShowsWindow(HWND helpWindow) { return helpWindow != nullptr; }

HWND CallHtmlHelp(const std::string& file, UINT command, DWORD_PTR data)
{
    return HtmlHelpA(GetActiveWindow(), file.c_str(), command, data);
}

}  // namespace

void HtmlHelpCloseAll(const std::string& helpFile)
{
    CallHtmlHelp(helpFile, HH_CLOSE_ALL, 0);
}

bool HtmlHelpShowContents(const std::string& helpFile)
{
    return ShowsWindow(CallHtmlHelp(helpFile, HH_DISPLAY_TOC, 0));
}

bool HtmlHelpShowIndex(const std::string& helpFile, const std::string& keyword)
{
    const auto keywordText = reinterpret_cast<DWORD_PTR>(keyword.c_str());
    return ShowsWindow(CallHtmlHelp(helpFile, HH_DISPLAY_INDEX, keywordText));
}

bool HtmlHelpShowSearch(const std::string& helpFile)
{
    HH_FTS_QUERY query = {};
    query.cbStruct = sizeof query;
    query.fUniCodeStrings = FALSE;
    query.pszSearchQuery = nullptr;
    query.iProximity = HH_FTS_DEFAULT_PROXIMITY;
    query.fStemmedSearch = FALSE;
    query.fTitleOnly = FALSE;
    query.fExecute = FALSE;
    query.pszWindow = nullptr;
    return ShowsWindow(CallHtmlHelp(helpFile, HH_DISPLAY_SEARCH, reinterpret_cast<DWORD_PTR>(&query)));
}

bool HtmlHelpShowTopic(const std::string& helpFile, const std::string& topic)
{
    // For example "C:\a.chm" and "intro.htm" give "C:\a.chm::\intro.htm".
    return ShowsWindow(CallHtmlHelp(helpFile + "::\\" + topic, HH_DISPLAY_TOPIC, 0));
}

bool HtmlHelpShowContext(const std::string& helpFile, int32_t context)
{
    // The number travels as its 32-bit pattern: -1 stays -1.
    const auto contextNumber = static_cast<DWORD_PTR>(static_cast<uint32_t>(context));
    return ShowsWindow(CallHtmlHelp(helpFile, HH_HELP_CONTEXT, contextNumber));
}

uint8_t OpenHelpAction(const char* helpFile, const char* resultVariable,
                       const std::function<bool()>& show)
{
    if (!FileExists(helpFile))
        return ReportFailure(FileNotExistsMessage(helpFile), resultVariable);
    return ReportSystemOutcome(show(), resultVariable);
}

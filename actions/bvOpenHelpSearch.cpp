// bvOpenHelpSearch: shows a compiled help file at its full-text search page.
#include "actions.h"
#include "html_help.h"

uint8_t OpenHelpSearchActionExec(const char* helpFile, const char* resultVariable)
{
    return OpenHelpAction(helpFile, resultVariable, [helpFile] { return HtmlHelpShowSearch(helpFile); });
}

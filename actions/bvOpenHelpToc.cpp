// bvOpenHelpToc: shows a compiled help file at its table of contents.
#include "actions.h"
#include "html_help.h"

uint8_t OpenHelpTocActionExec(const char* helpFile, const char* resultVariable)
{
    return OpenHelpAction(helpFile, resultVariable, [helpFile] { return HtmlHelpShowContents(helpFile); });
}

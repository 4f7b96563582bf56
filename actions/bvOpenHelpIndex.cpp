// bvOpenHelpIndex: shows a compiled help file at its index, at a keyword.
#include "actions.h"
#include "html_help.h"

uint8_t OpenHelpIndexActionExec(const char* helpFile, const char* keyword, const char* resultVariable)
{
    return OpenHelpAction(helpFile, resultVariable,
                          [helpFile, keyword] { return HtmlHelpShowIndex(helpFile, keyword); });
}

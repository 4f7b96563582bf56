// bvCloseHelpFile: closes every help window that the publication opened.
#include "actions.h"
#include "failure.h"
#include "html_help.h"
#include "paths.h"
#include "variables.h"

uint8_t CloseHelpFileActionExec(const char* helpFile, const char* resultVariable)
{
    if (!FileExists(helpFile))
        return ReportFailure(FileNotExistsMessage(helpFile), resultVariable);
    // HTML Help answers no window for this command: there is no outcome to report.
    HtmlHelpCloseAll(helpFile);
    SetVariable(resultVariable, TrueText);
    return 1;
}

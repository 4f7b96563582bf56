// bvExecAction: hands one action line of the publication to the host.
#include "actions.h"
#include "variables.h"

uint8_t ExecActionActionExec(const char* actionLine)
{
    PlayScriptLine(actionLine);
    return 1;
}

// bvExecActions: hands the host every action line of a text file, in file order.
#include "actions.h"
#include "paths.h"
#include "text_lines.h"
#include "variables.h"

uint8_t ExecActionsActionExec(const char* fileName)
{
    if (!FileExists(fileName))
        return 1;
    for (const std::string& line : ReadTextLines(fileName))
        PlayScriptLine(line);
    return 1;
}

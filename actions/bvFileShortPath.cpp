// bvFileShortPath: the short (8.3) form of an existing file's path.
#include "actions.h"
#include "path_forms.h"

uint8_t FileShortPathActionExec(const char* path, const char* resultVariable)
{
    return AnswerPathForm(path, resultVariable, GetShortPathNameA);
}

// bvFileLongPath: the long form of an existing file's path.
#include "actions.h"
#include "path_forms.h"

uint8_t FileLongPathActionExec(const char* path, const char* resultVariable)
{
    return AnswerPathForm(path, resultVariable, GetLongPathNameA);
}

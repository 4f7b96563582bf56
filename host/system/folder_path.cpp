/*
 * Completes folder paths through AnsiCharacters, since a trail byte can equal 0x5C.
 */
#include "folder_path.h"

#include "double_byte.h"

std::string WithTrailingBackslash(const std::string& path)
{
    if (AnsiCharacters().EndsWithSingle(path, '\\'))
        return path;
    return path + '\\';
}

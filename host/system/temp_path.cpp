/*
 * Builds a file path from the temporary folder and a GUID.
 */
#include "temp_path.h"

#include <windows.h>

#include "guid_text.h"
#include "text.h"

std::string MakeTempFilePath(const std::string& extension)
{
    char folder[MAX_PATH + 1] = "";
    GetTempPathA(MAX_PATH, folder);
    std::string path = folder;
    // Keeps the last backslash or colon, so the name can follow directly.
    path.erase(path.find_last_of("\\:") + 1);  // npos + 1 erases everything
    path += NewGuidText();
    if (!IsBlank(extension))
        path += "." + extension;
    return path;
}

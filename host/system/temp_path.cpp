#include "temp_path.h"

#include <windows.h>

#include <cstdio>

#include "text.h"

std::string NewGuidText()
{
    GUID guid{};
    CoCreateGuid(&guid);
    char text[39];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
                  guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

std::string MakeTempFilePath(const std::string& extension)
{
    char folder[MAX_PATH + 1] = "";
    GetTempPathA(MAX_PATH, folder);
    std::string path = folder;
    path.erase(path.find_last_of("\\:") + 1);  // npos + 1 erases everything
    path += NewGuidText();
    if (!IsBlank(extension))
        path += "." + extension;
    return path;
}

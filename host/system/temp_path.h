// Unique paths in the system's temporary folder.
#ifndef BV_TEMP_PATH_H
#define BV_TEMP_PATH_H

#include <string>

// The temporary folder, a new GUID text and, when the extension is not
// blank, "." and the extension unchanged.  No file is created.
std::string MakeTempFilePath(const std::string& extension);

#endif

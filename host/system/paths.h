// Existence tests of paths, by their attributes.
#ifndef BV_PATHS_H
#define BV_PATHS_H

#include <string>

bool FileExists(const std::string& path);  // an existing file, not a folder
bool PathExists(const std::string& path);  // an existing file or folder

#endif

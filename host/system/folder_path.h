// Folder paths as 8-bit texts in the system's ANSI code page.
#ifndef BV_FOLDER_PATH_H
#define BV_FOLDER_PATH_H

#include <string>

// The path with a backslash appended unless its last character already is
// one; the second byte of a double-byte character does not count as one.
std::string WithTrailingBackslash(const std::string& path);

#endif

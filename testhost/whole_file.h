// Whole files, read and written as the test host and the tests need them.
// On failure the system's error code is left for GetLastError.
#ifndef VYHOST_WHOLE_FILE_H
#define VYHOST_WHOLE_FILE_H

#include <optional>
#include <string>

std::optional<std::string> ReadFileAtPath(const std::string& path);

// Replaces the file; a short write counts as a full disk.
bool WriteFileAtPath(const std::string& path, const std::string& bytes);

#endif

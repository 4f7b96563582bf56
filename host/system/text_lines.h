// Text files of lines: 8-bit text in the system code page, no byte-order
// mark handling.  A line ends at CR LF, a lone CR or a lone LF; a NUL byte
// ends the text; a line break after the last line adds no empty line.
#ifndef BV_TEXT_LINES_H
#define BV_TEXT_LINES_H

#include <string>

#include "split_text.h"

TArrayStrings SplitLines(const std::string& text);

// Reads the whole file, opened so that others may read it but not write it.
// Throws std::runtime_error when the file cannot be opened or read.
TArrayStrings ReadTextLines(const std::string& path);

// Creates the file anew, held open without sharing, each line followed by
// CR LF.  Throws std::runtime_error when it cannot be created or written.
void WriteTextLines(const std::string& path, const TArrayStrings& lines);

#endif

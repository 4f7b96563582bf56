// Text files of lines: 8-bit text in the system code page, no byte-order
// mark handling.  A line ends at CR LF, a lone CR or a lone LF; a NUL byte
// ends the text; a line break after the last line adds no empty line.
#ifndef BV_TEXT_LINES_H
#define BV_TEXT_LINES_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "split_text.h"

// The lines as views into the text, which must outlive them.
std::vector<std::string_view> LineViews(std::string_view text);
TArrayStrings SplitLines(const std::string& text);

// The whole file, opened so that others may read it but not write it.
// Throws std::runtime_error when the file cannot be opened or read.
std::string ReadTextFile(const std::string& path);
TArrayStrings ReadTextLines(const std::string& path);

// Adds a line made of the pieces, followed by CR LF, to the text of a file
// of lines.
void AppendLine(std::string& text, std::initializer_list<std::string_view> pieces);

// Creates the file anew, held open without sharing, and writes the text.
// Throws std::runtime_error when it cannot be created or written.
void WriteTextFile(const std::string& path, std::string_view text);

#endif

// Conversions between 8-bit texts in the system's ANSI code page and 16-bit
// texts, for the Windows and COM calls that take the latter and for the tests
// and searches that work on a 16-bit copy.
#ifndef BV_WIDE_TEXT_H
#define BV_WIDE_TEXT_H

#include <optional>
#include <string>
#include <string_view>

#include "unchanged_characters.h"

// MultiByteToWideChar and WideCharToMultiByte, CP_ACP, flags 0.  A conversion
// that fails, or a text longer than it can take, raises an error: a blank
// text in its place would change what the caller does.
std::wstring WideText(std::string_view text);
std::string AnsiText(std::wstring_view text);

// The 8-bit form of a path without any character replaced: a look-alike or
// "?" would name another file or none.  A path that the code page cannot
// carry gives its short form instead, and nothing when that cannot be had
// (the file does not exist, the volume keeps no short names) or carried.
// A conversion that fails raises an error, as those above do.
std::optional<std::string> AnsiPath(const std::wstring& path);

// What removing the characters 0 to 32 at the chosen ends of the 16-bit copy
// and converting the rest back gives, so that no byte of a double-byte
// character is taken for a blank; a text whose characters all come back
// unchanged is trimmed as it stands.
std::string TrimAsWideText(std::string_view text, TrimEnds ends = TrimEnds::Both);

// True when the 16-bit copy holds no character above the space: the empty
// text included.
bool IsBlankAsWideText(const std::string& text);

#endif

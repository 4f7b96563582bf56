// Conversions between 8-bit texts in the system's ANSI code page and 16-bit
// texts, for the Windows and COM calls that take the latter and for the tests
// and searches that work on a 16-bit copy.
#ifndef BV_WIDE_TEXT_H
#define BV_WIDE_TEXT_H

#include <string>

std::wstring WideText(const std::string& text);  // MultiByteToWideChar, CP_ACP, flags 0
std::string AnsiText(const std::wstring& text);  // WideCharToMultiByte, CP_ACP, flags 0

#endif

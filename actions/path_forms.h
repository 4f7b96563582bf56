// The long and the short form of an existing file's path, for the two
// actions that give them.
#ifndef BV_PATH_FORMS_H
#define BV_PATH_FORMS_H

#include <windows.h>

#include <cstdint>

// GetLongPathNameA or GetShortPathNameA.
using PathConversion = DWORD(WINAPI*)(LPCSTR path, LPSTR buffer, DWORD bufferLength);

// Writes the converted path to resultVariable and returns 1; reports a
// missing file or a failed conversion and returns 0.
uint8_t AnswerPathForm(const char* path, const char* resultVariable, PathConversion convert);

#endif

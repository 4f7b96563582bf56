// This module's own instance handle: the address its image is loaded at,
// which the linker names __ImageBase.
#ifndef BV_MODULE_BASE_H
#define BV_MODULE_BASE_H

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

inline HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

#endif

// Texts handed to the host through an out-slot: fixed global memory blocks
// that then belong to the host.
#ifndef BV_GLOBAL_TEXT_H
#define BV_GLOBAL_TEXT_H

#include <string>

void FreeGlobalText(char** slot);                          // GlobalFree, then null
void AssignGlobalText(char** slot, const std::string& text);  // a new GMEM_FIXED copy

#endif

#include "global_text.h"

#include <windows.h>

#include <cstring>

void FreeGlobalText(char** slot)
{
    if (*slot)
        GlobalFree(*slot);
    *slot = nullptr;
}

void AssignGlobalText(char** slot, const std::string& text)
{
    FreeGlobalText(slot);
    // A failed allocation leaves the slot null rather than writing through it.
    auto* block = static_cast<char*>(GlobalAlloc(GMEM_FIXED, text.size() + 1));
    if (!block)
        return;
    std::memcpy(block, text.c_str(), text.size() + 1);
    *slot = block;
}

/*
 * Draws numbers from one shared state: the high half of state times n, so 0x80000000 and 6 give 3.
 */
#include "random.h"

#include <windows.h>

uint32_t RandomState;

uint32_t RandomBelow(uint32_t n)
{
    RandomState = RandomState * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(RandomState) * n) >> 32);
}

void ReseedRandom()
{
    LARGE_INTEGER count;
    RandomState = QueryPerformanceCounter(&count) ? static_cast<uint32_t>(count.QuadPart) : GetTickCount();
}

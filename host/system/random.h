// The module's one pseudo-random generator: a 32-bit linear congruential
// state, 0 at load, advanced by every draw.
#ifndef BV_RANDOM_H
#define BV_RANDOM_H

#include <cstdint>

extern uint32_t RandomState;

uint32_t RandomBelow(uint32_t n);  // 0 to n - 1, for n of at least 1
void ReseedRandom();               // from the performance counter, else the tick count

#endif

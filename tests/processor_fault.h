// A processor fault on demand, for the tests of what the dispatch guard and
// the test host's own handler see.
#ifndef TESTS_PROCESSOR_FAULT_H
#define TESTS_PROCESSOR_FAULT_H

#include <windows.h>

inline int* volatile Nowhere = nullptr;
inline void WriteNowhere() { *Nowhere = 1; }
// Called through a pointer the compiler cannot see through, so that all
// that comes before a fault is done when it happens.
inline void (*volatile Fault)() = &WriteNowhere;

// A fault in a system DLL, as when a system function is handed a bad address.
inline void FaultInUser32()
{
    RECT* volatile nowhere = reinterpret_cast<RECT*>(8);
    OffsetRect(nowhere, 1, 1);
}

#endif

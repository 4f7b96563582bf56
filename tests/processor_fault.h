// A processor fault on demand, for the tests of what the dispatch guard and
// the test host's own handler see.
#ifndef TESTS_PROCESSOR_FAULT_H
#define TESTS_PROCESSOR_FAULT_H

inline int* volatile Nowhere = nullptr;
inline void WriteNowhere() { *Nowhere = 1; }
// Called through a pointer the compiler cannot see through, so that all
// that comes before a fault is done when it happens.
inline void (*volatile Fault)() = &WriteNowhere;

#endif

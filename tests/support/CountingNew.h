#ifndef HEAPPTR_TESTS_COUNTING_NEW_H
#define HEAPPTR_TESTS_COUNTING_NEW_H

// CountingNew.cpp replaces the global operator new in the executable that
// links it: every allocation is counted, and its memory is filled with
// kFreshByte, so that an object left uninitialised does not read as zero.
const unsigned char kFreshByte = 0xA5;

long allocationCount();

// Out of line, so that the compiler cannot drop an allocation that a test
// makes and frees again without looking at it.
void observe(const void* object);

#endif

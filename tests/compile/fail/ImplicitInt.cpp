// The truth test must not make a HeapPtr usable as a number.
#include "HeapPtr.h"

int asNumber(const HeapPtr<int>& pointer)
{
#ifdef HEAPPTR_CONTROL
    return static_cast<bool>(pointer) + 1;
#else
    return pointer + 1;
#endif
}

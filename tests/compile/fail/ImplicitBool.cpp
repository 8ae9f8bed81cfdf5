// A HeapPtr tests as a bool only when asked to.
#include "HeapPtr.h"

bool owns(const HeapPtr<int>& pointer)
{
#ifdef HEAPPTR_CONTROL
    return static_cast<bool>(pointer);
#else
    return pointer;
#endif
}

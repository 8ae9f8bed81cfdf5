// HeapPtr holds single objects: arrays of known or unknown bound are refused.
#include "HeapPtr.h"

#ifdef HEAPPTR_CONTROL
typedef int Held;
#elif defined(HEAPPTR_UNKNOWN_BOUND)
typedef int Held[];
#else
typedef int Held[3];
#endif

HeapPtr<Held>* holder()
{
    static HeapPtr<Held> pointer;
    return &pointer;
}

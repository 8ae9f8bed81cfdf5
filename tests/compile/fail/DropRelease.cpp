// A dropped release() leaks the object: the compiler warns.
#include "HeapPtr.h"

void drop(HeapPtr<int>& pointer)
{
#ifdef HEAPPTR_CONTROL
    delete pointer.release();
#else
    pointer.release();
#endif
}

// A dropped release() leaks the object: the compiler warns. From C++11 a
// cast to void says the drop is meant, and silences it (g++'s own attribute,
// all it has at C++98, takes no such hint: a named result does, at every
// standard).
#include "HeapPtr.h"

void drop(HeapPtr<int>& pointer)
{
#ifdef HEAPPTR_CONTROL
    delete pointer.release();
    int* const dropped = pointer.release();
    (void)dropped;
#if __cplusplus >= 201103L
    static_cast<void>(pointer.release());
#endif
#else
    pointer.release();
#endif
}

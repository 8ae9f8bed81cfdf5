// Destroying a HeapPtr whose T is incomplete must not compile.
#include "HeapPtr.h"

struct Impl;
#ifdef HEAPPTR_CONTROL
struct Impl
{
};
#endif

void destroy(HeapPtr<Impl>* pointer)
{
    delete pointer;
}

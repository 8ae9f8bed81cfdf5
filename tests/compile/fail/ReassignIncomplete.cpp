// Reassigning a HeapPtr whose T is incomplete deletes a T: it must not compile.
#include "HeapPtr.h"

struct Impl;
#ifdef HEAPPTR_CONTROL
struct Impl
{
};
#endif

void reassign(HeapPtr<Impl>& pointer, Impl* fresh)
{
    pointer = fresh;
}

// Every member that deletes a T must not compile where T is incomplete:
// destruction, reassignment from a raw pointer, and (C++11) move assignment.
#include "HeapPtr.h"

#if HEAPPTR_CPP11
#include <utility>
#endif

struct Impl;
#ifdef HEAPPTR_CONTROL
struct Impl
{
};
#endif

#if defined(HEAPPTR_REASSIGN)
void reassign(HeapPtr<Impl>& pointer, Impl* fresh)
{
    pointer = fresh;
}
#elif defined(HEAPPTR_MOVE_ASSIGN)
void moveAssign(HeapPtr<Impl>& target, HeapPtr<Impl>& source)
{
    target = std::move(source);
}
#else
void destroy(HeapPtr<Impl>* pointer)
{
    delete pointer;
}
#endif

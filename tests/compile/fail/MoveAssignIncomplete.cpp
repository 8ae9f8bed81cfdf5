// A move assignment deletes the target's old object: an incomplete T must not
// compile there either.
#include "HeapPtr.h"

#include <utility>

struct Impl;
#ifdef HEAPPTR_CONTROL
struct Impl
{
};
#endif

void moveAssign(HeapPtr<Impl>& target, HeapPtr<Impl>& source)
{
    target = std::move(source);
}

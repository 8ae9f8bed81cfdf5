// A reference or a pointer into the object of a temporary HeapPtr dangles
// once the statement ends, since the temporary deletes the object: the
// header's lifetimebound members have clang warn (-Wdangling). The control
// keeps the HeapPtr in a local, and must compile without a warning.
#include "HeapPtr.h"

struct Fred
{
    int id;
};

int main()
{
#if defined(HEAPPTR_GET)
#ifdef HEAPPTR_CONTROL
    HeapPtr<Fred> owner(new Fred());
    Fred* kept = owner.get();
#else
    Fred* kept = HeapPtr<Fred>(new Fred()).get();
#endif
    return kept->id;
#elif defined(HEAPPTR_ARROW)
#ifdef HEAPPTR_CONTROL
    HeapPtr<Fred> owner = makeHeapPtr<Fred>();
    int& kept = owner->id;
#else
    int& kept = makeHeapPtr<Fred>()->id;
#endif
    return kept;
#else
#ifdef HEAPPTR_CONTROL
    HeapPtr<int> owner = makeHeapPtr<int>(5);
    int& kept = *owner;
#else
    int& kept = *makeHeapPtr<int>(5);
#endif
    return kept - 5;
#endif
}

// The containers kernel without HeapPtr's moves: every element the vector,
// sort or rotate relocates is copied deeply.
#include "Containers.h"

#if __cplusplus != 199711L
#error "This kernel shows HeapPtr without moves: compile it at -std=c++98."
#endif

namespace containers
{

Outcome heapPtrCxx98()
{
    typedef HeapPtr<Item> Pointer;
    return growSortRotate<Pointer>();
}

} // namespace containers

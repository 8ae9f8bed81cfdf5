// Assigning a derived object's pointer is adopting it, and refused as well.
#include "HeapPtr.h"

struct Base
{
    virtual ~Base() {}
};
struct Derived : Base
{
};

#ifdef HEAPPTR_CONTROL
typedef Base Made;
#else
typedef Derived Made;
#endif

void assign(HeapPtr<Base>& pointer)
{
    pointer = new Made;
}

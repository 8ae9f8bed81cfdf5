// A HeapPtr<Base> or HeapPtr<const Base> that adopted a Derived, by the
// constructor or by assignment, would slice it when copied. An explicit upcast
// is the caller's choice and compiles in both variants.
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
#ifdef HEAPPTR_CONST
typedef const Base Held;
#else
typedef Base Held;
#endif

void adopt(HeapPtr<Held>& pointer)
{
    HeapPtr<Held> upcast(static_cast<Base*>(new Derived));
    pointer.swap(upcast);
#ifdef HEAPPTR_ASSIGN
    pointer = new Made;
#else
    HeapPtr<Held> adopted(new Made);
    pointer.swap(adopted);
#endif
}

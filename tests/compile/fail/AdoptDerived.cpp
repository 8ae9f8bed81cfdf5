// A HeapPtr<Base> that adopted a Derived would slice it when copied.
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

void adopt()
{
    HeapPtr<Base> pointer(new Made);
}

// A HeapPtr<const Base> adopts a Base*, and refuses a Derived* all the same.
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
    HeapPtr<const Base> pointer(new Made);
}

// Built without RTTI: the header compiles, and the slicing check, which needs
// typeid, is left out.
#include "HeapPtr.h"

struct Shape
{
    virtual ~Shape() {}
};

HeapPtr<Shape> copyOf(const HeapPtr<Shape>& shape)
{
    return shape;
}

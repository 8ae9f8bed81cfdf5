// A copy of a polymorphic object through HeapPtr: where the slicing check is
// on, its message is in this file once preprocessed.
#include "HeapPtr.h"

struct Shape
{
    virtual ~Shape() {}
};

HeapPtr<Shape> copyOf(const HeapPtr<Shape>& shape)
{
    return shape;
}

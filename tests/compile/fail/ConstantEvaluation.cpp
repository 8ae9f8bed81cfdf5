// What constant evaluation refuses (C++20): a released object never deleted,
// an empty dereference, a sliced copy, a copy from the target's own child
// (whose address the header cannot test there). The control does each the
// right way.
#include "HeapPtr.h"

struct Shape
{
    constexpr Shape() = default;
    constexpr Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = delete;
    constexpr virtual ~Shape() {}
};

struct Circle : Shape
{
    constexpr ~Circle() override {}
};

constexpr bool evaluate()
{
#if defined(HEAPPTR_LEAK)
    HeapPtr<int> pointer(new int(1));
    int* const taken = pointer.release();
#ifdef HEAPPTR_CONTROL
    delete taken;
#endif
    return taken != nullptr;
#elif defined(HEAPPTR_OWN_CHILD)
    struct Node
    {
        constexpr explicit Node(int v) : value(v) {}
        int value;
        HeapPtr<Node> next;
    };
    HeapPtr<Node> head(new Node(1));
    head->next = new Node(2);
#ifdef HEAPPTR_CONTROL
    const HeapPtr<Node> next(head->next); // a copy of one's own, first
    head = next;
#else
    head = head->next;
#endif
    return head->value == 2;
#elif defined(HEAPPTR_EMPTY_DEREFERENCE)
#ifdef HEAPPTR_CONTROL
    HeapPtr<int> pointer(new int(0));
#else
    HeapPtr<int> pointer;
#endif
    return *pointer == 0;
#else
#ifdef HEAPPTR_CONTROL
    Shape* const raw = new Shape;
#else
    Shape* const raw = new Circle;
#endif
    const HeapPtr<Shape> shape(raw);
    const HeapPtr<Shape> copy(shape);
    return copy.get() != nullptr;
#endif
}

static_assert(evaluate());

// A program that imports the module, not the header: every member, proven
// in constant evaluation and run. With HEAPPTR_FAULT set to `arrow` or
// `star` it uses an empty pointer, with `slice` it copies a derived object as
// its base: where the module's checks are on, the header's assertion ends it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

import heapptr;

// What a named module exports is declarations, never macros.
#if defined(HEAPPTR_CPP11) || defined(HEAPPTR_H)
#error "the module leaked the header's macros"
#endif

namespace
{
struct Shape
{
    constexpr explicit Shape(int count) : sides(count) {}
    constexpr Shape(const Shape&) = default;
    constexpr virtual ~Shape() = default;
    constexpr Shape& operator=(const Shape&) = default;
    int sides;
};
struct Square : Shape
{
    constexpr Square() : Shape(4) {}
};

// Each step's result in one decimal digit, so that a wrong one shows where.
constexpr long everyMember()
{
    long digits = 0;
    const auto note = [&digits](bool ok) { digits = digits * 10 + (ok ? 1 : 0); };

    HeapPtr<int> empty;           // default
    HeapPtr<int> one(new int(1)); // adopted
    HeapPtr<int> copy(one);       // a new int
    note(!empty && copy.get() != one.get() && *copy == 1);
    HeapPtr<int>& same = copy;
    copy = same;  // self-assignment keeps it
    copy = empty; // copy of an empty one
    note(!copy && static_cast<bool>(one));
    int* const raw = new int(2);
    copy = raw; // raw assignment
    copy = raw; // of the pointer held: nothing
    note(copy.get() == raw && *copy == 2);
    copy = static_cast<int*>(nullptr); // null: deletes
    note(copy.get() == nullptr);
    HeapPtr<int> moved(std::move(one)); // move construction
    note(!one && *moved == 1);
    one = std::move(moved); // move assignment
    HeapPtr<int>& itself = one;
    one = std::move(itself); // a self-move keeps it
    note(!moved && *one == 1);
    moved = makeHeapPtr<int>(3);
    one.swap(moved);  // member swap
    swap(one, moved); // free swap, found by lookup
    note(*one == 1 && *moved == 3);
    int* const released = moved.release();
    note(!moved && *released == 3);
    delete released;
    HeapPtr<Shape> shape = makeHeapPtr<Shape>(4);
    HeapPtr<Shape> other(shape); // a polymorphic copy: the slicing check
    other->sides = 5;
    note((*shape).sides == 4 && other->sides == 5);
    HeapPtr<const int> constant = makeHeapPtr<const int>(6); // a const T
    note(*constant == 6);
    return digits;
}
static_assert(everyMember() == 1111111111, "every member, in constant evaluation");
} // namespace

int main()
{
    HeapPtr<int> empty;
    const char* const fault = std::getenv("HEAPPTR_FAULT");
    if (fault && std::strcmp(fault, "arrow") == 0)
        return *empty.operator->();
    if (fault && std::strcmp(fault, "star") == 0)
        return *empty;
    if (fault && std::strcmp(fault, "slice") == 0)
    {
        const HeapPtr<Shape> square(static_cast<Shape*>(new Square));
        const HeapPtr<Shape> copy(square);
        std::printf("sliced: a Shape of %d sides\n", copy->sides);
        return 0;
    }
    const long digits = everyMember();
    std::printf("every member: %ld\n", digits);
    return digits == 1111111111 ? 0 : 1;
}

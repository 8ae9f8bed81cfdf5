#include "HeapPtr.h"

#include <utility>

// Runs while compiling (C++20): new, copies, moves and delete included. A
// leak, a use after free or an empty dereference here is a compile error.
constexpr int copyThenChange()
{
    HeapPtr<int> original = makeHeapPtr<int>(1);
    HeapPtr<int> copy(original); // a new int
    *copy = 2;                   // the original keeps its 1
    HeapPtr<int> moved(std::move(copy));
    return *original * 10 + *moved;
}

static_assert(copyThenChange() == 12);

int main()
{
    return copyThenChange() == 12 ? 0 : 1;
}

// The sort kernel with NDEBUG: what HeapPtr and std::unique_ptr cost without
// their checks, which NDEBUG (or HEAPPTR_HARDENED) chooses.
#ifndef NDEBUG
#error "This kernel measures the pointers without their checks: compile it with NDEBUG."
#endif

#include "Sort.h"

#include <memory>

namespace sorting
{

void heapPtrNdebug(benchmark::State& state)
{
    Sort<HeapPtr<Item>>(state);
}

void uniquePtrNdebug(benchmark::State& state)
{
    Sort<std::unique_ptr<Item>>(state);
}

} // namespace sorting

// Counts heap allocations: a deep copy costs exactly one, every other
// operation none. This file replaces the global operator new, so it builds
// into an executable of its own.
#include "HeapPtr.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <utility>

namespace
{
long g_allocations = 0;
}

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// GCC cannot see that the operator new above allocates with malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace
{

struct Value
{
    int payload = 1;
};

// Two pointers, each owning its own object, and a spare raw object.
struct Scene
{
    HeapPtr<Value> owning{new Value};
    HeapPtr<Value> other{new Value};
    HeapPtr<Value> empty;
    Value* spare = new Value;
    ~Scene() { delete spare; }
};

struct AllocationCase
{
    const char* name;
    std::function<void(Scene&)> operation;
    long allocations;
};

class AllocationTest : public ::testing::TestWithParam<AllocationCase>
{
};

TEST_P(AllocationTest, OnlyDeepCopiesAllocate)
{
    Scene scene;
    const long before = g_allocations;
    GetParam().operation(scene);
    EXPECT_EQ(g_allocations - before, GetParam().allocations);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AllocationTest,
    // NOLINTBEGIN(clang-analyzer-unix.Malloc): the analyzer loses track of the
    // destructor's delete once operator new is replaced; LeakSanitizer runs these.
    ::testing::Values(
        AllocationCase{"CopyConstruction", [](Scene& s) { HeapPtr<Value> copy(s.owning); }, 1},
        AllocationCase{"CopyAssignment", [](Scene& s) { s.other = s.owning; }, 1},
        AllocationCase{"CopyConstructionFromEmpty", [](Scene& s) { HeapPtr<Value> copy(s.empty); },
                       0},
        AllocationCase{"CopyAssignmentFromEmpty", [](Scene& s) { s.owning = s.empty; }, 0},
        AllocationCase{"SelfAssignment", [](Scene& s) { s.owning = s.owning; }, 0},
        AllocationCase{"ConstructionFromRaw",
                       [](Scene& s)
                       {
                           HeapPtr<Value> adopted(s.spare);
                           s.spare = adopted.release();
                       },
                       0},
        AllocationCase{"RawAssignment",
                       [](Scene& s)
                       {
                           s.owning = s.spare;
                           s.spare = nullptr;
                       },
                       0},
        AllocationCase{"Access", [](Scene& s) { s.owning->payload += (*s.owning).payload; }, 0},
        AllocationCase{"Release", [](Scene& s) { delete s.owning.release(); }, 0},
        AllocationCase{"Get", [](Scene& s) { s.owning.get()->payload = 2; }, 0},
        AllocationCase{"Swap",
                       [](Scene& s)
                       {
                           using std::swap;
                           swap(s.owning, s.other);
                           s.owning.swap(s.empty);
                       },
                       0},
        AllocationCase{"Destruction",
                       [](Scene& s)
                       {
                           HeapPtr<Value> doomed(s.spare);
                           s.spare = nullptr;
                       },
                       0}),
    // NOLINTEND(clang-analyzer-unix.Malloc)
    CaseName());

} // namespace

// Counts heap allocations: a deep copy costs exactly one, every other
// operation none. Built with CountingNew.cpp, which replaces operator new.
#include "HeapPtr.h"

#include "CaseName.h"
#include "CountingNew.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace
{

// Scene builds each of these with a plain new, so a Value is one heap allocation and the expected
// counts below can be read as numbers of objects.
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
    // Raw so that a case can hand it to a HeapPtr. The destructor deletes whatever is left here,
    // so a case that gives the object away must put null back, or the object is deleted twice.
    Value* spare = new Value;
    ~Scene() { delete spare; }
};

struct AllocationCase
{
    const char* name;
    std::function<void(Scene&)> operation;
    // The exact difference expected, not an upper limit: a copy that allocated twice fails as
    // surely as one that shared the object.
    long allocations;
};

class AllocationTest : public ::testing::TestWithParam<AllocationCase>
{
};

// The scene's own three objects are made before the first reading and destroyed after the second,
// so the difference holds the operation's allocations alone. Deletes are not looked at here.
TEST_P(AllocationTest, OnlyDeepCopiesAllocate)
{
    Scene scene;
    const long before = allocationCount();
    GetParam().operation(scene);
    EXPECT_EQ(allocationCount() - before, GetParam().allocations);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AllocationTest,
    // NOLINTBEGIN(clang-analyzer-unix.Malloc): the analyzer loses track of the
    // destructor's delete once operator new is replaced; LeakSanitizer runs these.
    ::testing::Values(
        AllocationCase{"CopyConstruction",
                       [](Scene& s) { observe(HeapPtr<Value>(s.owning).get()); }, 1},
        AllocationCase{"CopyAssignment", [](Scene& s) { s.other = s.owning; }, 1},
        AllocationCase{"CopyConstructionFromEmpty",
                       [](Scene& s) { observe(HeapPtr<Value>(s.empty).get()); }, 0},
        AllocationCase{"CopyAssignmentFromEmpty", [](Scene& s) { s.owning = s.empty; }, 0},
        AllocationCase{"SelfAssignment", [](Scene& s) { s.owning = s.owning; }, 0},
        AllocationCase{"ConstructionFromRaw",
                       [](Scene& s)
                       {
                           HeapPtr<Value> adopted(s.spare);
                           // Takes the object back before adopted goes out of scope, which would
                           // otherwise delete what s.spare still names.
                           s.spare = adopted.release();
                       },
                       0},
        AllocationCase{"RawAssignment",
                       [](Scene& s)
                       {
                           // The old object of owning is deleted and the spare one adopted in its
                           // place, with nothing new made.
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
                           // Unqualified, so that lookup through the argument finds HeapPtr's own
                           // swap, preferred over std::swap as the more specialised.
                           swap(s.owning, s.other);
                           s.owning.swap(s.empty);
                       },
                       0},
        AllocationCase{"MoveConstruction",
                       [](Scene& s) { HeapPtr<Value> taken(std::move(s.owning)); }, 0},
        AllocationCase{"MoveAssignment", [](Scene& s) { s.other = std::move(s.owning); }, 0},
        AllocationCase{"MakeHeapPtr", [](Scene&) { observe(makeHeapPtr<Value>().get()); }, 1},
        AllocationCase{"Destruction",
                       [](Scene& s)
                       {
                           // The object dies at the closing brace, still before the second reading
                           // of the count.
                           HeapPtr<Value> doomed(s.spare);
                           s.spare = nullptr;
                       },
                       0}),
    // NOLINTEND(clang-analyzer-unix.Malloc)
    CaseName());

struct Plain
{
    int value;
};

// Fresh memory is never zero here (CountingNew.h), so only value
// initialisation can make these zero.
TEST(MakeHeapPtrAllocation, WithoutArgumentsValueInitialises)
{
    EXPECT_EQ(*makeHeapPtr<int>(), 0);
    // Plain has no initialiser for value, so a default-initialised one would show the nonzero
    // filling of fresh memory.
    EXPECT_EQ(makeHeapPtr<Plain>()->value, 0);
}

} // namespace

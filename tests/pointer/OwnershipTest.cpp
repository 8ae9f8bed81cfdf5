// Construction from a raw pointer, destruction, release, access, get and swap.
#include "HeapPtr.h"
// Including the header again must add nothing.
#include "HeapPtr.h" // NOLINT(readability-duplicate-include)
#include "TrackedTest.h"

#include <memory>
#include <type_traits>
#include <utility>

// One pointer wide, which also rules out a virtual table.
// NOLINTNEXTLINE(bugprone-sizeof-expression): the size of a pointer is the point.
static_assert(sizeof(HeapPtr<Tracked>) == sizeof(Tracked*), "one pointer wide");
#ifdef HEAPPTR_POINTER_BYTES
// NOLINTNEXTLINE(bugprone-sizeof-expression): the size of a pointer is the point.
static_assert(sizeof(HeapPtr<Tracked>) == HEAPPTR_POINTER_BYTES, "the target's pointer width");
#endif
static_assert(!std::is_convertible<Tracked*, HeapPtr<Tracked>>::value,
              "adopting a raw pointer must be explicit");

namespace
{

using OwnershipTest = TrackedTest;

TEST_F(OwnershipTest, ConstructionAdoptsThePointerWithoutCopying)
{
    Tracked* raw = new Tracked(7);
    {
        HeapPtr<Tracked> p(raw);
        EXPECT_EQ(p.get(), raw);
        EXPECT_EQ(Tracked::events(), (Events{"make 0"}));
    }
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "destroy 0"}));
}

TEST_F(OwnershipTest, EmptyPointersDeleteNothing)
{
    {
        HeapPtr<Tracked> fromNull(0);
        HeapPtr<Tracked> byDefault;
        EXPECT_EQ(fromNull.get(), nullptr);
        EXPECT_EQ(byDefault.get(), nullptr);
    }
    EXPECT_EQ(Tracked::events(), Events());
}

TEST_F(OwnershipTest, ReleaseHandsOwnershipToTheCaller)
{
    Tracked* const original = new Tracked;
    std::unique_ptr<Tracked> taken;
    {
        HeapPtr<Tracked> p(original);
        taken.reset(p.release());
        EXPECT_EQ(p.get(), nullptr);
    }
    EXPECT_EQ(taken.get(), original);
    EXPECT_EQ(Tracked::events(), (Events{"make 0"})) << "a released pointer deleted its object";
    taken.reset();
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "destroy 0"}));
}

TEST_F(OwnershipTest, ReleaseOnAnEmptyPointerReturnsNull)
{
    HeapPtr<Tracked> p;
    EXPECT_EQ(p.release(), nullptr);
    EXPECT_EQ(p.release(), nullptr);
}

TEST_F(OwnershipTest, AConstPointerReachesItsObjectAndCopiesIt)
{
    Tracked* const raw = new Tracked(5);
    const HeapPtr<Tracked> p(raw);
    EXPECT_EQ(p.get(), raw);
    EXPECT_EQ(p.operator->(), raw);
    EXPECT_EQ(&*p, raw);
    EXPECT_EQ(p->value(), 5);
    EXPECT_EQ(Tracked::events(), (Events{"make 0"})) << "access made or destroyed an object";

    const HeapPtr<Tracked> copy(p);
    EXPECT_EQ(copy->value(), 5);
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "copy 1 of 0"}));
}

TEST_F(OwnershipTest, SwapExchangesPointersOnly)
{
    Tracked* first = new Tracked;
    Tracked* second = new Tracked;
    HeapPtr<Tracked> a(first);
    HeapPtr<Tracked> b(second);
    HeapPtr<Tracked> empty;
    Tracked::takeEvents();

    a.swap(b);
    EXPECT_EQ(a.get(), second);
    EXPECT_EQ(b.get(), first);

    // The idiom generic code uses must find the pointer swap, not std::swap's
    // three deep copies.
    using std::swap;
    swap(a, empty);
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(empty.get(), second);
    EXPECT_EQ(Tracked::events(), Events());
}

} // namespace

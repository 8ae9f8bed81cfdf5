// What a HeapPtr adopts: its own T, more const-qualified as well, and null in
// every spelling; a derived pointer is refused at compile time (tests/compile)
// and a derived object that came in as a T* stops its copy (DeathTest.cpp).
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

static_assert(std::is_nothrow_default_constructible<HeapPtr<Tracked>>::value, "");
static_assert(std::is_nothrow_constructible<HeapPtr<Tracked>, Tracked*>::value, "");
static_assert(std::is_nothrow_constructible<HeapPtr<const Tracked>, Tracked*>::value, "");
static_assert(std::is_nothrow_constructible<HeapPtr<Tracked>, std::nullptr_t>::value, "");
static_assert(!std::is_convertible<Tracked*, HeapPtr<const Tracked>>::value,
              "adoption is explicit");

namespace
{

using ConstAdoptionTest = TrackedTest;

TEST_F(ConstAdoptionTest, APointerToConstAdoptsAndDisposesAsTheOwnTypeDoes)
{
    Tracked* const first = new Tracked;
    HeapPtr<const Tracked> pointer(first);
    EXPECT_EQ(pointer.get(), first);

    pointer = new Tracked;
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "make 1", "destroy 0"}));

    HeapPtr<const Tracked> copy(pointer);
    EXPECT_EQ(Tracked::takeEvents(), (Events{"make 0", "make 1", "destroy 0", "copy 2 of 1"}));

    pointer = NULL;
    copy = nullptr;
    EXPECT_EQ(Tracked::events(), (Events{"destroy 1", "destroy 2"}));
}

// volatile is a qualifier as const is: a plain T* is adopted all the same.
TEST_F(ConstAdoptionTest, AVolatilePointerAdoptsAndDisposesAsTheOwnTypeDoes)
{
    Tracked* const first = new Tracked;
    HeapPtr<const volatile Tracked> pointer(first);
    EXPECT_EQ(pointer.get(), first);

    pointer = new Tracked;
    EXPECT_EQ(Tracked::takeEvents(), (Events{"make 0", "make 1", "destroy 0"}));
}

struct Shape
{
    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = delete;
    virtual ~Shape() = default;
};

// The slicing check must let a copy of the exact type through.
TEST(PolymorphicCopy, OfTheExactTypeDoesNotAbort)
{
    HeapPtr<Shape> original(new Shape);
    HeapPtr<Shape> copy(original);
    copy = original;

    ASSERT_NE(copy.get(), original.get());
    const Shape& made = *copy;
    EXPECT_EQ(typeid(made), typeid(Shape));
}

} // namespace

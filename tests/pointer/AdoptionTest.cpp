// What a HeapPtr adopts: its own T, more qualified as well, and null in
// every spelling; a derived pointer is refused at compile time (tests/compile)
// and a derived object that came in as a T* stops its copy (DeathTest.cpp).
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <cstddef>
#include <type_traits>

static_assert(std::is_nothrow_default_constructible<HeapPtr<Tracked>>::value, "");
static_assert(std::is_nothrow_constructible<HeapPtr<Tracked>, Tracked*>::value, "");
static_assert(std::is_nothrow_constructible<HeapPtr<const Tracked>, Tracked*>::value, "");
static_assert(std::is_nothrow_constructible<HeapPtr<Tracked>, std::nullptr_t>::value, "");
static_assert(!std::is_convertible<Tracked*, HeapPtr<const Tracked>>::value,
              "adoption is explicit");
// What is refused is refused in the signature, so generic code that asks
// is told no: a less qualified T and an unrelated pointer.
static_assert(!std::is_constructible<HeapPtr<Tracked>, const Tracked*>::value, "");
static_assert(!std::is_assignable<HeapPtr<Tracked>&, const Tracked*>::value, "");
static_assert(!std::is_constructible<HeapPtr<int>, double*>::value, "");
static_assert(!std::is_assignable<HeapPtr<int>&, double*>::value, "");
// A derived pointer too, as generic code (a factory with SFINAE, std::optional)
// needs to hear: a copy would slice the object.
struct AdoptionBase
{
    virtual ~AdoptionBase() = default;
};
struct AdoptionDerived : AdoptionBase
{
};
static_assert(!std::is_constructible<HeapPtr<AdoptionBase>, AdoptionDerived*>::value, "");
static_assert(!std::is_assignable<HeapPtr<AdoptionBase>&, AdoptionDerived*>::value, "");
static_assert(!std::is_constructible<HeapPtr<const AdoptionBase>, AdoptionDerived*>::value, "");
static_assert(std::is_constructible<HeapPtr<AdoptionBase>, AdoptionBase*>::value, "");
static_assert(std::is_assignable<HeapPtr<AdoptionBase>&, AdoptionBase*>::value, "");

// Each qualified T by a name of its own: a typed case is named after its
// type as typeid prints it, which drops the qualifiers, so the three cases
// would all read <Tracked>. Outside the unnamed namespace, which the name
// would carry too.
namespace qualified
{
struct Const
{
    using Type = const Tracked;
};
struct Volatile
{
    using Type = volatile Tracked;
};
struct ConstVolatile
{
    using Type = const volatile Tracked;
};
} // namespace qualified

namespace
{

// A plain T* goes into a HeapPtr of a more qualified T, and is disposed of as
// the own type's would be.
template <typename Qualifier> using QualifiedAdoptionTest = TrackedTest;
using Qualifiers =
    ::testing::Types<qualified::Const, qualified::Volatile, qualified::ConstVolatile>;
TYPED_TEST_SUITE(QualifiedAdoptionTest, Qualifiers, );

TYPED_TEST(QualifiedAdoptionTest, AdoptsAndDisposesAsTheOwnTypeDoes)
{
    Tracked* const first = new Tracked;
    HeapPtr<typename TypeParam::Type> pointer(first);
    EXPECT_EQ(pointer.get(), first);

    pointer = new Tracked;
    pointer = NULL;
    EXPECT_EQ(Tracked::takeEvents(), (Events{"make 0", "make 1", "destroy 0", "destroy 1"}));
}

using ConstAdoptionTest = TrackedTest;

TEST_F(ConstAdoptionTest, ACopyIsANewObject)
{
    HeapPtr<const Tracked> pointer(new Tracked);
    HeapPtr<const Tracked> copy(pointer);
    copy = nullptr;
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "copy 1 of 0", "destroy 1"}));
}

} // namespace

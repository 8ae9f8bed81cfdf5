// HeapPtr in standard containers and algorithms: they relocate elements by
// moving them, so nothing is copied or allocated, while copying the whole
// container still copies every object deeply.
#include "CountingNew.h"
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace
{

using Pointers = std::vector<HeapPtr<Tracked>>;

const int kCount = 100; // enough to make the vector grow several times

Events madeUpTo(int count)
{
    Events made;
    for (int id = 0; id < count; ++id)
        made.push_back("make " + std::to_string(id));
    return made;
}

// Values in descending order, so that sorting moves every element.
Pointers descending()
{
    Pointers pointers;
    for (int i = 0; i < kCount; ++i)
        pointers.push_back(makeHeapPtr<Tracked>(kCount - i));
    return pointers;
}

std::set<const Tracked*> objectsOf(const Pointers& pointers)
{
    std::set<const Tracked*> objects;
    for (const HeapPtr<Tracked>& p : pointers)
        objects.insert(p.get());
    return objects;
}

using ContainerTest = TrackedTest;

TEST_F(ContainerTest, GrowingByPushBackAndEmplaceBackCopiesNothing)
{
    Pointers pushed;
    Pointers emplaced;
    for (int i = 0; i < kCount; ++i)
        pushed.push_back(makeHeapPtr<Tracked>(i));
    for (int i = 0; i < kCount; ++i)
        emplaced.emplace_back(new Tracked(i));
    EXPECT_EQ(Tracked::events(), madeUpTo(2 * kCount));
}

int valueOf(const Tracked& object)
{
    return object.value();
}
int valueOf(int value)
{
    return value;
}

// Sorts by value through the checked *, as a user would, then rotates, swaps with
// std::swap itself (no argument-dependent lookup) and erases one element.
template <typename Pointer> void rearrange(std::vector<Pointer>& pointers)
{
    std::sort(pointers.begin(), pointers.end(),
              [](const Pointer& a, const Pointer& b) { return valueOf(*a) < valueOf(*b); });
    std::rotate(pointers.begin(), pointers.begin() + 10, pointers.end());
    std::swap(pointers.front(), pointers.back());
    pointers.erase(pointers.begin() + 1);
}

TEST_F(ContainerTest, AlgorithmsAndEraseMoveWithoutCopying)
{
    Pointers pointers = descending();
    std::set<const Tracked*> objects = objectsOf(pointers);
    Tracked::takeEvents();

    rearrange(pointers);

    // Sorted 1..100, rotated to 11..100 1..10, ends swapped, 12 erased.
    ASSERT_EQ(Tracked::events(), (Events{"destroy 88"})) << "something was copied";
    EXPECT_EQ(pointers.front()->value(), 10);
    EXPECT_EQ(pointers[1]->value(), 13);
    EXPECT_EQ(pointers.back()->value(), 11);
    std::set<const Tracked*> kept = objectsOf(pointers);
    EXPECT_EQ(kept.size(), objects.size() - 1);
    EXPECT_TRUE(std::includes(objects.begin(), objects.end(), kept.begin(), kept.end()))
        << "objects were replaced";
}

TEST(ContainerAllocation, AlgorithmsAndEraseAllocateNothing)
{
    std::vector<HeapPtr<int>> pointers;
    pointers.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        pointers.push_back(makeHeapPtr<int>(kCount - i));
    const long before = allocationCount();

    rearrange(pointers);

    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_EQ(*pointers.front(), 10);
}

TEST_F(ContainerTest, CopyingTheContainerCopiesEveryObject)
{
    const Pointers original = descending();
    Tracked::takeEvents();

    const Pointers copy = original;

    Events copies;
    for (int id = 0; id < kCount; ++id)
        copies.push_back("copy " + std::to_string(kCount + id) + " of " + std::to_string(id));
    EXPECT_EQ(Tracked::events(), copies);
    for (std::size_t i = 0; i < original.size(); ++i)
    {
        ASSERT_NE(copy[i].get(), original[i].get());
        EXPECT_EQ(copy[i]->value(), original[i]->value());
    }
}

} // namespace

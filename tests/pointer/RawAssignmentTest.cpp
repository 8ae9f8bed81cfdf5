// Assignment from a raw pointer, and chaining of both assignments.
#include "CaseName.h"
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <ostream>

namespace
{

enum class Assigned
{
    Null,
    Fresh,
    Held
};

struct RawAssignmentCase
{
    const char* name;
    bool targetOwns;
    Assigned assigned;
    Events expected; // after the target (id 0, if any) and a fresh object were made
    bool endsOwning;
};

std::ostream& operator<<(std::ostream& out, const RawAssignmentCase& c)
{
    return out << c.name;
}

class RawAssignmentTest : public TrackedTest,
                          public ::testing::WithParamInterface<RawAssignmentCase>
{
};

TEST_P(RawAssignmentTest, DisposesThenAdopts)
{
    const RawAssignmentCase& c = GetParam();
    HeapPtr<Tracked> target(c.targetOwns ? new Tracked : nullptr);
    Tracked* raw = nullptr;
    if (c.assigned == Assigned::Fresh)
        raw = new Tracked;
    else if (c.assigned == Assigned::Held)
        raw = target.get();
    Tracked::takeEvents();

    HeapPtr<Tracked>& result = (target = raw);

    EXPECT_EQ(&result, &target);
    EXPECT_EQ(Tracked::events(), c.expected);
    EXPECT_EQ(target.get(), raw);
    EXPECT_EQ(target.get() != nullptr, c.endsOwning);
    if (raw != nullptr)
    {
        EXPECT_EQ(Tracked::liveIds().count(raw->id()), 1u) << "the adopted object is not alive";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawAssignmentTest,
    ::testing::Values(
        RawAssignmentCase{"NullDeletesTheHeldObject", true, Assigned::Null, {"destroy 0"}, false},
        RawAssignmentCase{"NullOntoEmptyDoesNothing", false, Assigned::Null, {}, false},
        RawAssignmentCase{
            "FreshObjectReplacesTheHeldOne", true, Assigned::Fresh, {"destroy 0"}, true},
        RawAssignmentCase{"FreshObjectOntoEmptyDeletesNothing", false, Assigned::Fresh, {}, true},
        RawAssignmentCase{"TheHeldPointerStaysOwned", true, Assigned::Held, {}, true}),
    CaseName());

using AssignmentChainingTest = TrackedTest;

TEST_F(AssignmentChainingTest, CopyAssignmentsChainRightToLeft)
{
    HeapPtr<Tracked> a;
    HeapPtr<Tracked> b(new Tracked);
    HeapPtr<Tracked> c(new Tracked(3));
    Tracked::takeEvents();

    a = b = c;

    EXPECT_EQ(Tracked::events(), (Events{"destroy 0", "copy 2 of 1", "copy 3 of 2"}));
    EXPECT_EQ(a->value(), 3);
    EXPECT_EQ(b->value(), 3);
    EXPECT_NE(a.get(), b.get());
}

TEST_F(AssignmentChainingTest, RawAssignmentsChainOnTheSamePointer)
{
    HeapPtr<Tracked> a;
    Tracked* first = new Tracked;
    Tracked* second = new Tracked;
    Tracked::takeEvents();

    (a = first) = second;

    EXPECT_EQ(a.get(), second);
    EXPECT_EQ(Tracked::events(), (Events{"destroy 0"}));
}

} // namespace

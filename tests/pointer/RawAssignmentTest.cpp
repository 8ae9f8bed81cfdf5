// Assignment from a raw pointer.
#include "CaseName.h"
#include "HeapPtr.h"
#include "TrackedTest.h"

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

} // namespace

// Assignment from a raw pointer.
#include "CaseName.h"
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <string>
#include <utility>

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

// An object whose destructor reaches back to the pointer that owns it, as a
// node that unlinks itself does: it logs what its owner holds then, and may
// empty it. Its copies hold a Tracked of their own and reach nowhere.
struct ReachesBack
{
    ReachesBack(HeapPtr<ReachesBack>* itsOwner, bool empties)
        : owner(itsOwner), emptiesOwner(empties)
    {
    }
    ReachesBack(const ReachesBack& other) : tracked(other.tracked) {}
    ReachesBack& operator=(const ReachesBack&) = delete;
    ~ReachesBack()
    {
        if (owner == nullptr)
            return;
        const ReachesBack* const held = owner->get();
        seen = held == nullptr ? "empty" : held == this ? "itself" : "another";
        if (emptiesOwner)
            *owner = nullptr;
    }

    Tracked tracked;
    HeapPtr<ReachesBack>* owner = nullptr;
    bool emptiesOwner = false;
    static std::string seen;
};

std::string ReachesBack::seen;

enum class Replacement
{
    Raw,
    Copy,
    Move
};

struct ReentrantCase
{
    const char* name;
    Replacement replacement;
    bool emptiesOwner;
    const char* seen; // what the old object's destructor finds in its owner
    bool endsOwning;
};

class ReentrantDestructorTest : public TrackedTest,
                                public ::testing::WithParamInterface<ReentrantCase>
{
};

// The new pointer, or for a copy (made after the old object goes) an empty
// one, is held before the old object goes: never the half-destroyed object,
// and emptying the owner deletes nothing twice.
TEST_P(ReentrantDestructorTest, TheOldObjectFindsItsOwnerReplaced)
{
    const ReentrantCase& c = GetParam();
    HeapPtr<ReachesBack> owner;
    owner = new ReachesBack(&owner, c.emptiesOwner);             // tracked 0
    HeapPtr<ReachesBack> other(new ReachesBack(nullptr, false)); // tracked 1
    ReachesBack::seen.clear();

    if (c.replacement == Replacement::Raw)
        owner = other.release();
    else if (c.replacement == Replacement::Copy)
        owner = other;
    else
        owner = std::move(other);

    EXPECT_EQ(ReachesBack::seen, c.seen);
    EXPECT_EQ(owner.get() != nullptr, c.endsOwning);
    EXPECT_EQ(Tracked::liveIds().count(0), 0u) << "the old object is alive";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReentrantDestructorTest,
    ::testing::Values(
        ReentrantCase{"RawFindsTheNewPointer", Replacement::Raw, false, "another", true},
        ReentrantCase{"RawEmptiedOnce", Replacement::Raw, true, "another", false},
        ReentrantCase{"CopyFindsItEmpty", Replacement::Copy, false, "empty", true},
        ReentrantCase{"CopyEmptiedOnce", Replacement::Copy, true, "empty", true},
        ReentrantCase{"MoveFindsTheNewPointer", Replacement::Move, false, "another", true},
        ReentrantCase{"MoveEmptiedOnce", Replacement::Move, true, "another", false}),
    CaseName());

} // namespace

// Moves, the truth test and makeHeapPtr: what C++11 code gets on top.
#include "CaseName.h"
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// Checks that HeapPtr transfers ownership without touching the object, converts to bool only on
// request, and is built correctly by makeHeapPtr. The static_asserts settle signatures while
// compiling, and the tests then compare the event log that Tracked objects write. Expected logs
// count ids from 0 in each test, so the order in which a test creates objects is part of its
// expectation. Where setup creates objects that do not matter, takeEvents clears the log just
// before the operation under test.
static_assert(std::is_nothrow_move_constructible<HeapPtr<Tracked>>::value, "");
static_assert(std::is_nothrow_move_assignable<HeapPtr<Tracked>>::value, "");
static_assert(std::is_nothrow_swappable<HeapPtr<Tracked>>::value, "");
// is_constructible accepts an explicit conversion and is_convertible only an implicit one, so this
// line and the next two together require an explicit operator.
static_assert(std::is_constructible<bool, HeapPtr<Tracked>>::value, "if (p) must work");
static_assert(!std::is_convertible<HeapPtr<Tracked>, bool>::value, "no implicit bool");
static_assert(!std::is_convertible<HeapPtr<Tracked>, int>::value, "no implicit int");
static_assert(noexcept(std::declval<HeapPtr<Tracked>&>().release()), "");
static_assert(noexcept(std::declval<const HeapPtr<Tracked>&>().get()), "");
static_assert(noexcept(static_cast<bool>(std::declval<const HeapPtr<Tracked>&>())), "");
// std::is_nothrow_swappable sees only the free swap.
static_assert(noexcept(std::declval<HeapPtr<Tracked>&>().swap(std::declval<HeapPtr<Tracked>&>())),
              "");

namespace
{

using MoveConstructionTest = TrackedTest;

TEST_F(MoveConstructionTest, HandsTheObjectOverAndEmptiesTheSource)
{
    HeapPtr<Tracked> source(new Tracked);
    Tracked* const original = source.get();

    HeapPtr<Tracked> taken(std::move(source));

    EXPECT_EQ(taken.get(), original);
    EXPECT_EQ(source.get(), nullptr);
    // A deep copy would add "copy 1 of 0" here, and a lost object "destroy 0".
    EXPECT_EQ(Tracked::events(), (Events{"make 0"}));
}

TEST_F(MoveConstructionTest, FromAnEmptySourceMakesAnEmptyPointer)
{
    HeapPtr<Tracked> source;
    HeapPtr<Tracked> taken(std::move(source));
    EXPECT_EQ(taken.get(), nullptr);
    EXPECT_EQ(Tracked::events(), Events());
}

enum class Source
{
    Empty,
    Owning,
    // Target and source are one pointer, so targetOwns alone decides what it holds.
    Self
};

struct MoveAssignmentCase
{
    const char* name;
    bool targetOwns;
    Source source;
    Events expected; // after the target (id 0, if any) and the source were made
};

class MoveAssignmentTest : public TrackedTest,
                           public ::testing::WithParamInterface<MoveAssignmentCase>
{
};

TEST_P(MoveAssignmentTest, DestroysOnlyTheTargetsOldObject)
{
    const MoveAssignmentCase& c = GetParam();
    HeapPtr<Tracked> target(c.targetOwns ? new Tracked : nullptr);
    // Made after the target, so with two owners the target holds id 0 and the source id 1;
    // "destroy 0" therefore names the target's old object.
    HeapPtr<Tracked> other(c.source == Source::Owning ? new Tracked : nullptr);
    HeapPtr<Tracked>& source = c.source == Source::Self ? target : other;
    // Read before the move, which empties a separate source; for Self it is the target's own
    // pointer, which must survive.
    Tracked* const expectedAfter = source.get();
    Tracked::takeEvents();

    HeapPtr<Tracked>& result = (target = std::move(source));

    EXPECT_EQ(&result, &target);
    EXPECT_EQ(Tracked::events(), c.expected);
    EXPECT_EQ(target.get(), expectedAfter);
    if (c.source != Source::Self)
    {
        EXPECT_EQ(other.get(), nullptr) << "the moved-from pointer is not empty";
    }
}

// Three sources times two target states make six rows. An object dies only where the target owns
// one and the source is another pointer.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveAssignmentTest,
    ::testing::Values(
        MoveAssignmentCase{
            "OntoAnOwningTargetDestroysItsObject", true, Source::Owning, {"destroy 0"}},
        MoveAssignmentCase{"OntoAnEmptyTargetDestroysNothing", false, Source::Owning, {}},
        MoveAssignmentCase{"FromEmptyEmptiesTheTarget", true, Source::Empty, {"destroy 0"}},
        MoveAssignmentCase{"EmptyOntoEmptyDoesNothing", false, Source::Empty, {}},
        MoveAssignmentCase{"SelfMoveKeepsTheObject", true, Source::Self, {}},
        MoveAssignmentCase{"EmptySelfMoveStaysEmpty", false, Source::Self, {}}),
    CaseName());

// A list node whose successor is owned by the node itself.
struct Node
{
    Tracked payload;
    // Deleting a node also deletes whatever next still holds, and so on down the chain.
    HeapPtr<Node> next;
};

using SelfOwnedMoveTest = TrackedTest;

TEST_F(SelfOwnedMoveTest, TakesTheSourceBeforeDestroyingTheTargetsObject)
{
    HeapPtr<Node> head(new Node);
    head->next = HeapPtr<Node>(new Node);
    head->next->next = HeapPtr<Node>(new Node);
    Tracked::takeEvents();

    // The source sits inside node 0, which this assignment deletes. Node 1 must leave it first, or
    // deleting node 0 would take nodes 1 and 2 along; done in order, 0 -> 1 -> 2 becomes 1 -> 2.
    head = std::move(head->next);

    EXPECT_EQ(Tracked::events(), (Events{"destroy 0"})) << "only the old head goes";
    ASSERT_TRUE(head);
    EXPECT_EQ(head->payload.id(), 1);
    ASSERT_TRUE(head->next);
    EXPECT_EQ(head->next->payload.id(), 2);
}

using TruthTest = TrackedTest;

TEST_F(TruthTest, IsTrueExactlyWhileThePointerOwns)
{
    HeapPtr<Tracked> p(new Tracked);
    EXPECT_TRUE(static_cast<bool>(p));
    EXPECT_FALSE(!p);
    HeapPtr<Tracked> taken(std::move(p));
    EXPECT_FALSE(p);
    EXPECT_TRUE(!p);
    EXPECT_TRUE(taken);
    // release gives up the pointer without deleting, so the test deletes the object itself.
    delete taken.release();
    EXPECT_FALSE(taken);
}

using MakeHeapPtrTest = TrackedTest;

TEST_F(MakeHeapPtrTest, ForwardsItsArgumentsToOneConstruction)
{
    const HeapPtr<Tracked> made = makeHeapPtr<Tracked>(7);
    EXPECT_EQ(made->value(), 7);
    // Parentheses inside makeHeapPtr select count and character, giving three 'x'; braces would
    // prefer a list of chars and reject narrowing 3u.
    EXPECT_EQ(*makeHeapPtr<std::string>(3u, 'x'), "xxx");
    EXPECT_EQ(Tracked::events(), (Events{"make 0"})) << "the result was copied";
}

// Logs each copy and move of it under the name it was made with.
struct Token
{
    Token(Events& log, const char* name) : m_log(&log), m_name(name) {}
    Token(const Token& other) : m_log(other.m_log), m_name(other.m_name)
    {
        m_log->push_back("copy " + m_name);
    }
    Token(Token&& other) noexcept : m_log(other.m_log), m_name(std::move(other.m_name))
    {
        // Logs this object's own m_name, because the other's has already been moved from.
        m_log->push_back("move " + m_name);
    }
    Token& operator=(const Token&) = delete;

    Events* m_log;
    std::string m_name;
};

// Makes its members, in order, from the arguments as makeHeapPtr passes them.
struct ThreeTokens
{
    // Three separate parameter types let each argument keep its own value category.
    template <typename A, typename B, typename C>
    ThreeTokens(A&& a, B&& b, C&& c)
        : first(std::forward<A>(a)), second(std::forward<B>(b)), third(std::forward<C>(c))
    {
    }

    // Members are initialised in declaration order, which fixes the order of the log lines.
    Token first;
    Token second;
    Token third;
};

TEST_F(MakeHeapPtrTest, CopiesLvaluesAndMovesRvalues)
{
    Events log;
    Token lvalue(log, "lvalue");
    const Token constant(log, "const lvalue");
    Token rvalue(log, "rvalue");
    const HeapPtr<ThreeTokens> made = makeHeapPtr<ThreeTokens>(lvalue, constant, std::move(rvalue));
    EXPECT_EQ(log, (Events{"copy lvalue", "copy const lvalue", "move rvalue"}));

    // Long enough to live outside the string, where a move would take it.
    const std::string text(64, 'k');
    std::string callers = text;
    EXPECT_EQ(*makeHeapPtr<std::string>(callers), text);
    EXPECT_EQ(callers, text) << "the caller's string was taken";
}

TEST_F(MakeHeapPtrTest, ForwardsRvaluesAsRvalues)
{
    // A unique_ptr cannot be copied: this compiles only if it is moved on.
    std::unique_ptr<int> owned(new int(5));
    const HeapPtr<std::unique_ptr<int>> made = makeHeapPtr<std::unique_ptr<int>>(std::move(owned));
    EXPECT_EQ(owned, nullptr);
    // The first star reaches the unique_ptr, the second its int.
    EXPECT_EQ(**made, 5);
}

} // namespace

// Deep copy: copy construction and copy assignment, including a throwing copy.
#include "CaseName.h"
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

namespace
{

using CopyConstructionTest = TrackedTest;

// Tracked numbers its objects from 0 in the order they are made, copies included, and the log
// speaks in those ids: "copy 1 of 0" is object 1 copied from object 0.
TEST_F(CopyConstructionTest, MakesADistinctObjectAndLeavesTheSourceUntouched)
{
    Tracked* original = new Tracked(42);
    HeapPtr<Tracked> source(original);
    HeapPtr<Tracked> copy(source);

    EXPECT_EQ(Tracked::events(), (Events{"make 0", "copy 1 of 0"}));
    EXPECT_EQ(source.get(), original);
    EXPECT_NE(copy.get(), original);
    EXPECT_EQ(copy->value(), 42);
    EXPECT_EQ(source->id(), 0);

    // A literal 0 is the null pointer here, so object 0 is deleted. A shared object would have
    // gone with it, and the next line would read freed memory.
    source = 0;
    EXPECT_EQ(copy->id(), 1) << "the copy did not survive its source";
}

TEST_F(CopyConstructionTest, FromAnEmptySourceMakesNothing)
{
    HeapPtr<Tracked> source;
    HeapPtr<Tracked> copy(source);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(Tracked::events(), Events());
}

TEST_F(CopyConstructionTest, ThrowingCopyReachesTheCallerAndLeaksNothing)
{
    HeapPtr<Tracked> source(new Tracked);
    Tracked::s_throwOnCopy = true;
    EXPECT_THROW(HeapPtr<Tracked> copy(source), CopyFailure);
    // No "destroy" follows the failed copy, since an object whose constructor threw never came to
    // life; the new-expression gives its memory back by itself.
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "copy of 0 throws"}));
    EXPECT_EQ(source->id(), 0);
}

enum class Side
{
    Empty,
    Owning,
    Self
};

// The ids in expected depend on which sides own. The target's object is made first, so with both
// owning the target has 0, the source 1 and the copy becomes 2. With an empty target the source
// has 0 and the copy becomes 1.
struct CopyAssignmentCase
{
    const char* name;
    bool targetOwns;
    Side source;
    Events expected; // after the target (id 0, if any) and source were made
    bool endsOwning;
};

class CopyAssignmentTest : public TrackedTest,
                           public ::testing::WithParamInterface<CopyAssignmentCase>
{
};

TEST_P(CopyAssignmentTest, FollowsTheDeleteThenCopyOrder)
{
    const CopyAssignmentCase& c = GetParam();
    HeapPtr<Tracked> target(c.targetOwns ? new Tracked(1) : nullptr);
    HeapPtr<Tracked> other(c.source == Side::Owning ? new Tracked(2) : nullptr);
    // A reference, not another HeapPtr: for Self both sides of the assignment must be the same
    // pointer object, and a copy here would also add events of its own.
    const HeapPtr<Tracked>& source = c.source == Side::Self ? target : other;
    Tracked* const targetBefore = target.get();
    Tracked* const sourceBefore = source.get();
    // Drops the "make" events of the setup, so that the log compared below begins with the
    // assignment.
    Tracked::takeEvents();

    HeapPtr<Tracked>& result = (target = source);

    EXPECT_EQ(&result, &target);
    EXPECT_EQ(Tracked::events(), c.expected);
    EXPECT_EQ(target.get() != nullptr, c.endsOwning);
    if (c.source == Side::Self)
    {
        EXPECT_EQ(target.get(), targetBefore);
    }
    else
    {
        // Compares addresses only, so it holds for an empty source too, where both are null.
        EXPECT_EQ(source.get(), sourceBefore) << "the source changed";
    }
    if (c.source == Side::Owning)
    {
        EXPECT_NE(target.get(), source.get()) << "the two pointers share an object";
        EXPECT_EQ(target->value(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyAssignmentTest,
    ::testing::Values(
        CopyAssignmentCase{"DeletesTheOldObjectBeforeCopying",
                           true,
                           Side::Owning,
                           {"destroy 0", "copy 2 of 1"},
                           true},
        CopyAssignmentCase{"CopiesIntoAnEmptyTarget", false, Side::Owning, {"copy 1 of 0"}, true},
        CopyAssignmentCase{"EmptySourceEmptiesTheTarget", true, Side::Empty, {"destroy 0"}, false},
        CopyAssignmentCase{"EmptyOntoEmptyDoesNothing", false, Side::Empty, {}, false},
        CopyAssignmentCase{"SelfAssignmentDoesNothing", true, Side::Self, {}, true},
        CopyAssignmentCase{"EmptySelfAssignmentDoesNothing", false, Side::Self, {}, false}),
    CaseName());

using CopyAssignmentFailureTest = TrackedTest;

// The old object is gone before the copy is tried, so a throw can't bring it back. The target must
// then hold null: if it kept the old address, its destructor would delete object 0 a second time.
TEST_F(CopyAssignmentFailureTest, ThrowingCopyLeavesTheTargetEmpty)
{
    HeapPtr<Tracked> target(new Tracked);
    HeapPtr<Tracked> source(new Tracked);
    Tracked::s_throwOnCopy = true;

    EXPECT_THROW(target = source, CopyFailure);

    EXPECT_EQ(target.get(), nullptr);
    EXPECT_EQ(source->id(), 1);
    EXPECT_EQ(Tracked::events(), (Events{"make 0", "make 1", "destroy 0", "copy of 1 throws"}));
}

// A source that the target's own object holds, as a list's or a tree's child:
// the copy is made before the old object, and the source with it, goes.
struct ListNode
{
    explicit ListNode(int value) : tag(value) {}

    // Member order shapes the logs below. A copy takes tag first and then next, which copies the
    // rest of the list; destruction runs in reverse, so the tail is logged before the node's own
    // tag.
    Tracked tag;
    HeapPtr<ListNode> next;
};

struct TreeNode
{
    explicit TreeNode(int value) : tag(value) {}

    Tracked tag;
    HeapPtr<TreeNode> left;
    // Declared last, so the right subtree is destroyed first, then the left, then the tag, while a
    // copy runs tag, left, right.
    HeapPtr<TreeNode> right;
};

using CopyAssignmentFromOwnChildTest = TrackedTest;

// g++'s -Wuse-after-free follows the delete-then-copy path here too, which
// the header's test of where the source lies rules out (README: limits).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif

TEST_F(CopyAssignmentFromOwnChildTest, ListHeadTakesACopyOfItsNext)
{
    HeapPtr<ListNode> head(new ListNode(1));
    head->next = new ListNode(2);
    head->next->next = new ListNode(3);
    Tracked::takeEvents();

    // The source pointer lives inside object 0, which the target owns. Deleting first would
    // destroy the source and the nodes 1 and 2 it leads to before they could be read. So 1 and 2
    // are copied as 3 and 4, and then the old list goes from its tail: 2, 1, 0.
    head = head->next;

    EXPECT_EQ(Tracked::events(),
              (Events{"copy 3 of 1", "copy 4 of 2", "destroy 2", "destroy 1", "destroy 0"}));
    ASSERT_NE(head.get(), nullptr);
    EXPECT_EQ(head->tag.value(), 2);
    ASSERT_NE(head->next.get(), nullptr);
    EXPECT_EQ(head->next->tag.value(), 3);
    EXPECT_EQ(head->next->next.get(), nullptr);
}

TEST_F(CopyAssignmentFromOwnChildTest, TreeRootTakesACopyOfOneSubtree)
{
    HeapPtr<TreeNode> root(new TreeNode(1));
    root->left = new TreeNode(2);
    root->right = new TreeNode(3);
    root->right->left = new TreeNode(4);
    Tracked::takeEvents();

    // The right subtree, objects 2 and 3, is copied as 4 and 5. Then the old root goes: its right
    // side first, with child 3 before 2, then the left node 1, then 0.
    root = root->right;

    EXPECT_EQ(Tracked::events(), (Events{"copy 4 of 2", "copy 5 of 3", "destroy 3", "destroy 2",
                                         "destroy 1", "destroy 0"}));
    ASSERT_NE(root.get(), nullptr);
    EXPECT_EQ(root->tag.value(), 3);
    ASSERT_NE(root->left.get(), nullptr);
    EXPECT_EQ(root->left->tag.value(), 4);
    EXPECT_EQ(root->right.get(), nullptr);
}

// The copy is tried before anything goes, so a throw leaves the list as it was.
TEST_F(CopyAssignmentFromOwnChildTest, ThrowingCopyKeepsTheTargetAndItsObject)
{
    HeapPtr<ListNode> head(new ListNode(1));
    head->next = new ListNode(2);
    ListNode* const headBefore = head.get();
    ListNode* const nextBefore = head->next.get();
    Tracked::takeEvents();
    Tracked::s_throwOnCopy = true;

    EXPECT_THROW(head = head->next, CopyFailure);

    // The node's tag is its first member, so the copy fails there and the rest of the list is not
    // reached.
    EXPECT_EQ(Tracked::events(), (Events{"copy of 1 throws"}));
    ASSERT_EQ(head.get(), headBefore) << "the target lost its object";
    EXPECT_EQ(head->tag.value(), 1);
    EXPECT_EQ(head->next.get(), nextBefore);
}

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

// A pointer in the same object that is not its own child keeps the order.
TEST_F(CopyAssignmentFromOwnChildTest, ASiblingKeepsTheDeleteThenCopyOrder)
{
    HeapPtr<TreeNode> root(new TreeNode(1));
    root->left = new TreeNode(2);
    root->right = new TreeNode(3);
    Tracked::takeEvents();

    // Both pointers lie in object 0, but what the target owns is object 1. Deleting that leaves
    // the source alone, so the old object can go first.
    root->left = root->right;

    EXPECT_EQ(Tracked::events(), (Events{"destroy 1", "copy 3 of 2"}));
    EXPECT_EQ(root->left->tag.value(), 3);
}

// Nodes from one pool lie side by side, so the next node's pointer can start
// exactly where the target's object ends: past it, not inside it.
struct PooledNode
{
    explicit PooledNode(int value) : tag(value) {}

    // Class-specific, so a plain new of a PooledNode uses the pool, and so does the copy made
    // within HeapPtr: "copy 3 of 2" takes the fourth slot.
    static void* operator new(std::size_t size);
    // Slots are not reused: each test starts the pool again.
    static void operator delete(void*) noexcept {}

    // First member on purpose, so that its address is that of the node itself, and thus the end of
    // the node in the slot before.
    HeapPtr<PooledNode> next;
    Tracked tag;
};

// Exactly what the test takes: three nodes and the one copy.
constexpr std::size_t kPoolSlots = 4;
// Raw bytes need the alignment stated. As sizeof is a multiple of the alignment, the later slots
// are aligned as well as the first.
alignas(PooledNode) std::array<unsigned char, kPoolSlots * sizeof(PooledNode)> g_pool;
std::size_t g_poolUsed = 0;

void* PooledNode::operator new(std::size_t size)
{
    // Slots have one fixed size, so another size is turned down like a full pool, by the exception
    // a failing new throws.
    if (size != sizeof(PooledNode) || g_poolUsed == kPoolSlots)
        throw std::bad_alloc();
    return g_pool.data() + sizeof(PooledNode) * g_poolUsed++;
}

TEST_F(CopyAssignmentFromOwnChildTest, APointerJustPastTheObjectKeepsTheDeleteThenCopyOrder)
{
    g_poolUsed = 0;
    HeapPtr<PooledNode> first(new PooledNode(1));
    HeapPtr<PooledNode> second(new PooledNode(2));
    second->next = new PooledNode(3);
    // Checks the layout the case rests on. If the two nodes were not neighbours, the test would
    // pass without touching the boundary.
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&second->next),
              reinterpret_cast<std::uintptr_t>(first.get()) + sizeof(PooledNode));
    Tracked::takeEvents();

    first = second->next;

    // The object covers its start up to, but not including, its end. A test that counted the end
    // as inside would copy first and log "copy 3 of 2" before "destroy 0".
    EXPECT_EQ(Tracked::events(), (Events{"destroy 0", "copy 3 of 2"}));
    EXPECT_EQ(first->tag.value(), 3);
}

} // namespace

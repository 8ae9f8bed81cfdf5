// The contract proven in constant evaluation (C++20), where the compiler
// itself refuses a leak, a use after free, a double delete and a failed
// assert: each case runs its operations and returns what its objects saw.
#include "HeapPtr.h"

#include <utility>

namespace
{

// What happened to the objects of one case: made, copied, destroyed, and
// whether the pointers ended as the case expects.
struct Outcome
{
    int made;
    int copied;
    // Counts originals and copies alike, so in a case without a leak it ends equal to made +
    // copied.
    int destroyed;
    // Set while the case's pointers are still alive, so a check of destroyed inside it sees only
    // the deaths up to that point.
    bool holds;
};

constexpr bool operator==(const Outcome& a, const Outcome& b)
{
    return a.made == b.made && a.copied == b.copied && a.destroyed == b.destroyed &&
           a.holds == b.holds;
}

// A pointee that counts into its case's Outcome; a copy keeps the value.
class Counted
{
public:
    constexpr Counted(Outcome& outcome, int value) : m_outcome(&outcome), m_value(value)
    {
        ++outcome.made;
    }
    constexpr Counted(const Counted& other) : m_outcome(other.m_outcome), m_value(other.m_value)
    {
        // Counts under copied alone, not made, so an unexpected clone can't pass for an object the
        // case created itself.
        ++m_outcome->copied;
    }
    Counted& operator=(const Counted&) = delete;
    constexpr ~Counted() { ++m_outcome->destroyed; }

    constexpr int value() const { return m_value; }

private:
    // A copy reports to the same Outcome as its original. The Outcome must outlive both, which is
    // why each case closes its inner block before returning o.
    Outcome* m_outcome;
    int m_value;
};

using Ptr = HeapPtr<Counted>;

constexpr Outcome copyOfEmpty()
{
    Outcome o{};
    {
        const Ptr source;
        const Ptr copy(source);
        o.holds = copy.get() == nullptr;
    }
    return o;
}

constexpr Outcome copyOfOwning()
{
    Outcome o{};
    {
        const Ptr source(new Counted(o, 7));
        const Ptr copy(source);
        o.holds = copy.get() != source.get() && copy->value() == 7 && (*source).value() == 7;
    }
    return o;
}

constexpr Outcome copyAssignment()
{
    Outcome o{};
    {
        Ptr target(new Counted(o, 1));
        const Ptr source(new Counted(o, 2));
        target = source;
        // destroyed == 1 here means that object 1 went during the assignment, not at the end of
        // the block. Object 2 and its copy follow there, giving 3 in total.
        o.holds = o.destroyed == 1 && target->value() == 2 && target.get() != source.get();
    }
    return o;
}

constexpr Outcome copyAssignmentOfEmpty()
{
    Outcome o{};
    {
        Ptr target(new Counted(o, 1));
        const Ptr source;
        target = source;
        o.holds = target.get() == nullptr;
    }
    return o;
}

constexpr Outcome selfAssignment()
{
    Outcome o{};
    {
        Ptr pointer(new Counted(o, 1));
        Counted* const held = pointer.get();
        Ptr& alias = pointer;
        pointer = alias;
        // The same address, together with a copied count of 0, shows that the object was kept and
        // not replaced by a clone.
        o.holds = pointer.get() == held;
    }
    return o;
}

constexpr Outcome rawAssignment()
{
    Outcome o{};
    {
        Ptr pointer(new Counted(o, 1));
        pointer = new Counted(o, 2);
        o.holds = o.destroyed == 1 && pointer->value() == 2;
        // Object 1 went at the previous assignment and object 2 goes here, so nothing is left for
        // the block's end and the total stays at 2.
        pointer = nullptr;
        o.holds = o.holds && pointer.get() == nullptr;
    }
    return o;
}

constexpr Outcome releaseThenDelete()
{
    Outcome o{};
    {
        Ptr pointer(new Counted(o, 1));
        Counted* const taken = pointer.release();
        o.holds = pointer.get() == nullptr && o.destroyed == 0;
        // After release() the pointer no longer deletes the object. Without this line the
        // allocation would outlive the evaluation, which is then not a constant expression.
        delete taken;
    }
    return o;
}

constexpr Outcome swapBoth()
{
    Outcome o{};
    {
        Ptr a(new Counted(o, 1));
        Ptr b(new Counted(o, 2));
        // Three swaps, an odd number, so the result differs from the start: (a, b) goes from (1,
        // 2) to (2, 1), back to (1, 2), then to (2, 1).
        swap(a, b);
        a.swap(b);
        swap(a, b);
        o.holds = a->value() == 2 && b->value() == 1;
    }
    return o;
}

constexpr Outcome moves()
{
    Outcome o{};
    {
        Ptr source(new Counted(o, 1));
        Ptr taken(std::move(source));
        Ptr target(new Counted(o, 2));
        target = std::move(taken);
        // Object 1 travels from source through taken to target, leaving both empty. The one death
        // so far is object 2, which target held before.
        o.holds = !source && !taken && target->value() == 1 && o.destroyed == 1;
    }
    return o;
}

constexpr Outcome selfMove()
{
    Outcome o{};
    {
        Ptr pointer(new Counted(o, 1));
        Ptr& alias = pointer;
        pointer = std::move(alias);
        o.holds = pointer && pointer->value() == 1;
    }
    return o;
}

struct Node
{
    constexpr Node(Outcome& outcome, int value) : tag(outcome, value) {}

    Counted tag;
    // Node is still incomplete here, so HeapPtr's class definition must not require a complete T.
    HeapPtr<Node> next;
};

// The move takes the source before the old head goes.
constexpr Outcome moveFromOwnNext()
{
    Outcome o{};
    {
        HeapPtr<Node> head(new Node(o, 1));
        head->next = new Node(o, 2);
        head = std::move(head->next);
        // Only node 1 has died: its next was emptied by the move, so its destruction did not take
        // node 2 along.
        o.holds = head->tag.value() == 2 && !head->next && o.destroyed == 1;
    }
    return o;
}

constexpr Outcome made()
{
    Outcome o{};
    {
        // o has to reach the constructor by reference; counting into a copy of it would leave made
        // at 0.
        const Ptr pointer = makeHeapPtr<Counted>(o, 5);
        // With no arguments the int must be value-initialised, since reading an indeterminate
        // value is not allowed in constant evaluation.
        const HeapPtr<int> zero = makeHeapPtr<int>();
        o.holds = pointer->value() == 5 && *zero == 0;
    }
    return o;
}

// A polymorphic T copied as itself passes the slicing check. Its destructor
// is declared: g++ 12 refuses an implicit virtual one here.
struct Shape
{
    constexpr explicit Shape(Outcome& outcome) : tag(outcome, 3) {}
    // Copies tag through Counted's copy constructor, which is how a copied Shape gets counted.
    constexpr Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = delete;
    constexpr virtual ~Shape() {}
    constexpr virtual int corners() const { return tag.value(); }

    Counted tag;
};

constexpr Outcome polymorphicCopy()
{
    Outcome o{};
    {
        const HeapPtr<Shape> shape(new Shape(o));
        HeapPtr<Shape> copy(shape);
        copy = shape;
        o.holds = copy.get() != shape.get() && copy->corners() == 3;
    }
    return o;
}

//                                     made copied destroyed holds
static_assert(copyOfEmpty() == Outcome{0, 0, 0, true}, "a copy of an empty pointer");
static_assert(copyOfOwning() == Outcome{1, 1, 2, true}, "a copy of an owning pointer");
static_assert(copyAssignment() == Outcome{2, 1, 3, true}, "copy assignment");
static_assert(copyAssignmentOfEmpty() == Outcome{1, 0, 1, true}, "copy assignment of empty");
static_assert(selfAssignment() == Outcome{1, 0, 1, true}, "self-assignment");
static_assert(rawAssignment() == Outcome{2, 0, 2, true}, "raw-pointer assignment");
static_assert(releaseThenDelete() == Outcome{1, 0, 1, true}, "release, then delete");
static_assert(swapBoth() == Outcome{2, 0, 2, true}, "swap");
static_assert(moves() == Outcome{2, 0, 2, true}, "move construction and assignment");
static_assert(selfMove() == Outcome{1, 0, 1, true}, "self-move");
static_assert(moveFromOwnNext() == Outcome{2, 0, 2, true}, "head = std::move(head->next)");
static_assert(made() == Outcome{1, 0, 1, true}, "makeHeapPtr");
// The copy construction and the assignment make one clone each. The first clone dies when it is
// assigned over, the second and the original at the block's end: 1 + 2 = 3.
static_assert(polymorphicCopy() == Outcome{1, 2, 3, true}, "a polymorphic T copied as itself");

} // namespace

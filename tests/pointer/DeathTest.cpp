// Every assertion of the pointer, in one place. The diagnostic names the
// header and the line of the check; both lines are part of the interface.
// Built again at -O2 with NDEBUG, where the assertions are gone, once for each
// request for hardening and once for a request for none (tests/pointer): see
// the end of the file.
#include "HeapPtr.h"

#include <gtest/gtest.h>

#include <string>

#ifndef NDEBUG

#ifdef HEAPPTR_RELEASE_SUITE
#error "A release build of these tests lost its NDEBUG: it would test the assertions again."
#endif

namespace
{

struct Probe
{
    int value;
};

// What the C library writes when the check at `line` of the header fails.
// The expression is matched whole, between its quotes (glibc) or between
// "failed: " and ", file" (Windows): a longer one that merely contains
// "m_ptr != 0" must not pass. Windows' GoogleTest has only its simple regex.
std::string failedCheckAt(int line)
{
#ifdef _WIN32
    return "Assertion failed: m_ptr != 0, file .*HeapPtr\\.h, line " + std::to_string(line) + "\\s";
#else
    return "HeapPtr\\.h:" + std::to_string(line) + ": .*Assertion `m_ptr != 0' failed";
#endif
}

TEST(HeapPtrDeathTest, MemberAccessOnAnEmptyPointerAborts)
{
    HeapPtr<Probe> empty;
    EXPECT_DEATH(static_cast<void>(empty->value), failedCheckAt(53));
}

TEST(HeapPtrDeathTest, DereferenceOfAnEmptyPointerAborts)
{
    HeapPtr<Probe> empty;
    EXPECT_DEATH(static_cast<void>((*empty).value), failedCheckAt(60));
}

// A derived object that reached a HeapPtr<Base> as a Base*, where no compile
// time test can see it: copying it as a Base would slice it.
struct Shape
{
    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = delete;
    virtual ~Shape() = default;
};

struct Circle : Shape
{
    double radius = 1;
};

Shape* makeShape()
{
    return new Circle;
}

const char* const wouldSlice = "HeapPtr: a copy would slice this derived object";

// The check lets a copy of the exact type through.
TEST(PolymorphicCopy, OfTheExactTypeDoesNotAbort)
{
    HeapPtr<Shape> original(new Shape);
    HeapPtr<Shape> copy(original);
    copy = original;
    EXPECT_NE(copy.get(), original.get());
}

TEST(HeapPtrDeathTest, CopyConstructionOfADerivedObjectAborts)
{
    HeapPtr<Shape> circle(makeShape());
    EXPECT_DEATH(HeapPtr<Shape> copy(circle), wouldSlice);
}

TEST(HeapPtrDeathTest, CopyAssignmentOfADerivedObjectAborts)
{
    HeapPtr<Shape> circle(makeShape());
    HeapPtr<Shape> target(new Shape);
    EXPECT_DEATH(target = circle, wouldSlice);
}

} // namespace

#else // NDEBUG: what the build asked for, as the suite's name and HEAPPTR_EXPECT_HARDENED

#if !defined(HEAPPTR_RELEASE_SUITE) || !defined(HEAPPTR_EXPECT_HARDENED)
#error "Built with NDEBUG: name the suite and say whether the build asks for hardening."
#endif

#include "TrackedTest.h"

#include <csignal>
#include <utility>

namespace
{

struct Probe
{
    int value;
};

// One suite for the build, its name its own: the same cases run in each.
class HEAPPTR_RELEASE_SUITE : public TrackedTest
{
};

#if HEAPPTR_EXPECT_HARDENED
// The program ends by the trap, SIGILL, before the access: a read through the
// null pointer would end it by SIGSEGV, and a statement that went on would
// not end it at all.
TEST_F(HEAPPTR_RELEASE_SUITE, MemberAccessOnAnEmptyPointerTraps)
{
    HeapPtr<Probe> empty;
    EXPECT_EXIT(
        {
            volatile int read = empty->value;
            static_cast<void>(read);
        },
        testing::KilledBySignal(SIGILL), "");
}

TEST_F(HEAPPTR_RELEASE_SUITE, DereferenceOfAnEmptyPointerTraps)
{
    HeapPtr<Probe> empty;
    EXPECT_EXIT(
        {
            volatile int read = (*empty).value;
            static_cast<void>(read);
        },
        testing::KilledBySignal(SIGILL), "");
}
#else
// Nothing checks: member access hands out the null pointer it holds.
TEST_F(HEAPPTR_RELEASE_SUITE, MemberAccessOnAnEmptyPointerIsNotChecked)
{
    HeapPtr<Probe> empty;
    EXPECT_EQ(empty.operator->(), nullptr);
}
#endif

// Every member used as its preconditions ask: the checks let it all through,
// and the run ends normally, with nothing leaked.
TEST_F(HEAPPTR_RELEASE_SUITE, KeepingThePreconditionsRunsToTheEnd)
{
    HeapPtr<Tracked> first(new Tracked(1));
    HeapPtr<Tracked> second = makeHeapPtr<Tracked>(2);
    EXPECT_EQ(first->value() + (*second).value(), 3);
    HeapPtr<Tracked> copy(first);
    copy = second;
    EXPECT_EQ(copy->value(), 2);
    HeapPtr<Tracked> moved(std::move(copy));
    EXPECT_TRUE(moved && !copy);
    swap(first, moved);
    EXPECT_EQ((*first).value(), 2);
    EXPECT_EQ(moved->value(), 1);
    moved = new Tracked(3);
    delete moved.release();
    EXPECT_EQ(moved.get(), nullptr);
    EXPECT_EQ(Tracked::liveIds().size(), 2U);
}

} // namespace

#endif

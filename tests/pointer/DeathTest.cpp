// Every assertion of the pointer, in one place. The diagnostic names the
// header and the line of the check; both lines are part of the interface.
#include "HeapPtr.h"

#include <gtest/gtest.h>

#include <string>

#ifdef NDEBUG
#error "These tests are about the assertions: build them with assertions enabled."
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

// Every assertion of the pointer, in one place. The diagnostic names the
// header and the line of the check; both lines are part of the interface.
#include "HeapPtr.h"

#include <gtest/gtest.h>

#ifdef NDEBUG
#error "These tests are about the assertions: build them with assertions enabled."
#endif

namespace
{

// Each C runtime words the diagnostic its own way; both name the expression,
// the header and the line. (Windows' GoogleTest has only its simple regex.)
#ifdef _WIN32
#define ASSERTION_AT(line) "Assertion failed: m_ptr != 0, file .*HeapPtr\\.h, line " #line "\\s"
#else
#define ASSERTION_AT(line) "HeapPtr\\.h:" #line ":.*m_ptr != 0"
#endif

struct Probe
{
    int value;
};

TEST(HeapPtrDeathTest, MemberAccessOnAnEmptyPointerAborts)
{
    HeapPtr<Probe> empty;
    EXPECT_DEATH(static_cast<void>(empty->value), ASSERTION_AT(53));
}

TEST(HeapPtrDeathTest, DereferenceOfAnEmptyPointerAborts)
{
    HeapPtr<Probe> empty;
    EXPECT_DEATH(static_cast<void>((*empty).value), ASSERTION_AT(60));
}

TEST(HeapPtrDeathTest, AccessAfterReleaseAborts)
{
    HeapPtr<Probe> p(new Probe());
    delete p.release();
    EXPECT_DEATH(static_cast<void>(p->value), ASSERTION_AT(53));
}

} // namespace

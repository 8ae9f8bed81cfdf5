// Every assertion of the pointer, in one place. The diagnostic names the
// header and the line of the check; both lines are part of the interface.
#include "HeapPtr.h"

#include <gtest/gtest.h>

#ifdef NDEBUG
#error "These tests are about the assertions: build them with assertions enabled."
#endif

namespace
{

struct Probe
{
    int value;
};

TEST(HeapPtrDeathTest, MemberAccessOnAnEmptyPointerAborts)
{
    HeapPtr<Probe> empty;
    EXPECT_DEATH(static_cast<void>(empty->value), "HeapPtr\\.h:53:.*m_ptr != 0");
}

TEST(HeapPtrDeathTest, DereferenceOfAnEmptyPointerAborts)
{
    HeapPtr<Probe> empty;
    EXPECT_DEATH(static_cast<void>((*empty).value), "HeapPtr\\.h:60:.*m_ptr != 0");
}

TEST(HeapPtrDeathTest, AccessAfterReleaseAborts)
{
    HeapPtr<Probe> p(new Probe());
    delete p.release();
    EXPECT_DEATH(static_cast<void>(p->value), "HeapPtr\\.h:53:.*m_ptr != 0");
}

} // namespace

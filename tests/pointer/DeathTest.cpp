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
// The expression is matched whole, between its quotes: a longer one that
// merely contains "m_ptr != 0" must not pass.
std::string failedCheckAt(int line)
{
    return "HeapPtr\\.h:" + std::to_string(line) + ": .*Assertion `m_ptr != 0' failed";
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

} // namespace

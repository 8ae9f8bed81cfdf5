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

} // namespace

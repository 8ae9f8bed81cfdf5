// The pimpl example: Widget.h names its Impl without defining it, and the
// copies are still deep. The sanitizer build checks that nothing leaks.
#include "Widget.h"

#include <gtest/gtest.h>

namespace
{

TEST(PimplWidget, CopiesAreDeep)
{
    Widget original("first");
    Widget copy(original);
    copy.relabel("second");
    EXPECT_EQ(original.label(), "first");
    EXPECT_EQ(copy.label(), "second");
}

TEST(PimplWidget, AssignmentCopiesAndSelfAssignmentKeepsTheData)
{
    const Widget source("source");
    Widget target("target");
    target = source;
    target.relabel("changed");
    EXPECT_EQ(source.label(), "source");

    const Widget& self = target;
    target = self;
    EXPECT_EQ(target.label(), "changed");
}

} // namespace

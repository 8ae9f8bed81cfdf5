// The slicing check across binaries: a library with a type_info of its own
// for T, as a plugin built with hidden symbols has, makes an object of
// exactly T. Whether it is exactly T is std::type_info's == to say, not the
// addresses of the two type_info objects: libstdc++ compares the names, so
// the copy goes ahead; libc++ on ELF compares the addresses, so to it they
// are two types, and the check stops the copy as it would a derived one.
#include "HeapPtr.h"
#include "Plugin.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace
{

TEST(PolymorphicCopy, AcrossLibrariesFollowsTheStandardLibrarysTypeComparison)
{
    ASSERT_NE(&pluginTypeInLibrary(), &typeid(Plugin))
        << "one type_info for both binaries: nothing to see";
    HeapPtr<Plugin> made(makePluginInLibrary());

    if (pluginTypeInLibrary() == typeid(Plugin))
    {
        HeapPtr<Plugin> copy(made);
        EXPECT_NE(copy.get(), made.get());
        EXPECT_EQ(copy->answer(), 42);
    }
    else
    {
        EXPECT_DEATH(HeapPtr<Plugin> copy(made), "HeapPtr: a copy would slice this derived object");
    }
}

} // namespace

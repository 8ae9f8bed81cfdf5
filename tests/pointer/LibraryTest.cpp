// The slicing check across binaries: an object of exactly T, made in a
// library with a type_info of its own for T, copies as any other does. The
// check compares the types, not the addresses of their type_info objects.
#include "HeapPtr.h"
#include "Plugin.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace
{

TEST(PolymorphicCopy, OfTheExactTypeMadeInALibraryDoesNotAbort)
{
    ASSERT_NE(&pluginTypeInLibrary(), &typeid(Plugin))
        << "one type_info for both binaries: nothing to see";
    ASSERT_TRUE(pluginTypeInLibrary() == typeid(Plugin));

    HeapPtr<Plugin> made(makePluginInLibrary());
    HeapPtr<Plugin> copy(made);

    EXPECT_NE(copy.get(), made.get());
    EXPECT_EQ(copy->answer(), 42);
}

} // namespace

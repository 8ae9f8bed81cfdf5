#ifndef HEAPPTR_TESTS_PLUGIN_H
#define HEAPPTR_TESTS_PLUGIN_H

#include <typeinfo>

// A polymorphic class with no member defined out of line, so that each binary
// that uses it makes its own type_info for it; the library that makes one is
// built with hidden symbols, as a plugin often is, so the two stay apart.
struct Plugin
{
    Plugin() = default;
    Plugin(const Plugin&) = default;
    Plugin& operator=(const Plugin&) = delete;
    virtual ~Plugin() = default;

    virtual int answer() const { return 42; }
};

#define HEAPPTR_PLUGIN_EXPORT __attribute__((visibility("default")))

// A Plugin, exactly, made by the library, and the library's type_info for it.
HEAPPTR_PLUGIN_EXPORT Plugin* makePluginInLibrary();
HEAPPTR_PLUGIN_EXPORT const std::type_info& pluginTypeInLibrary();

#endif

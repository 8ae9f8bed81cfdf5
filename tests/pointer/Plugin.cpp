/*
 * Creates a Plugin, which the caller must delete, and returns this binary's type_info for it.
 */
#include "Plugin.h"

Plugin* makePluginInLibrary()
{
    return new Plugin;
}

const std::type_info& pluginTypeInLibrary()
{
    return typeid(Plugin);
}

// The program's one plug-in manager, on the Win32 platform.

#include "Plugins.h"
#include "Win32Platform.h"

namespace host {

namespace {

// Function-local statics are built on the first call and kept until program exit, so the manager
// made in instance() can hold references to them.
Win32Environment& programEnvironment()
{
    static Win32Environment environment;
    return environment;
}

Win32ModuleLoader& programLoader()
{
    static Win32ModuleLoader loader;
    return loader;
}

Plugins*& programInstance()
{
    static Plugins* instance = nullptr;
    return instance;
}

} // namespace

// Creates the manager on the first call and hands back the same pointer afterwards.
Plugins* Plugins::instance()
{
    Plugins*& instance = programInstance();
    if (instance == nullptr) instance = new Plugins(programEnvironment(), programLoader());
    return instance;
}

// Deletes and resets the pointer, so a later instance() builds a fresh manager; a second call
// deletes null, which does nothing.
void Plugins::destroy()
{
    Plugins*& instance = programInstance();
    delete instance;
    instance = nullptr;
}

} // namespace host

/*
 * Keeps the module handle this library was loaded as, builds a release PluginVersion from that
 * module's version block, writes debug text with a newline added, and throws InvalidSearchString
 * when a search names another plug-in or goes on past this one.
 */
#include "qiro/PluginLibrary.h"

#include "qiro/Exception.h"
#include "qiro/Search.h"
#include "qiro/Text.h"

#include <windows.h>

namespace qiro {

namespace {
HINSTANCE__* g_libraryModule = nullptr;
}

HINSTANCE__* libraryModule() { return g_libraryModule; }

void setLibraryModule(HINSTANCE__* module) { g_libraryModule = module; }

PluginVersion libraryVersion()
{
    const ModuleVersion version(g_libraryModule);
    return PluginVersion(version.fileVersion, version.productVersion, version.specialBuild, BuildRelease);
}

void debugOutput(const std::wstring& text)
{
    OutputDebugStringW((text + L"\n").c_str());
}

void throwIfSearchContinues(Search* search)
{
    // nextComponent moves the cursor forward first, so the caller must be done with the current
    // component before this check.
    const std::string next = search->nextComponent();
    if (!next.empty()) throw InvalidSearchString{next};
}

void throwIfSearchNamesOther(Search* search, const std::wstring& pluginName)
{
    const std::string component = search->getComponent();
    if (widen(component) != pluginName) throw InvalidSearchString{component};
}

} // namespace qiro

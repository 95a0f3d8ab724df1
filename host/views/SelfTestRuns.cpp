/*
 * Drives plug-in self tests into one qiro::SelfTest output. runAllSelfTests walks the given pairs
 * of name and state and calls runSelfTest for each entry whose state is not StateStopped.
 * runSelfTest puts the plug-in's selfTest call between beginPlugin and endPlugin. An exception
 * that escapes selfTest becomes one failed case named selfTest, so that pair of calls stays
 * balanced.
 */
#include "SelfTestRuns.h"

#include "PluginState.h"
#include "qiro/Text.h"

#include <exception>

namespace host {

namespace {

// Only valid inside a catch handler: the bare throw rethrows the exception being handled. A
// std::exception yields its what() text, and anything else yields the fixed message.
std::wstring describeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return L"exception from selfTest: " + qiro::widen(error.what());
    } catch (...) {
        return L"exception from selfTest";
    }
}

} // namespace

void runSelfTest(qiro::Plugins& registry, const std::wstring& name, qiro::SelfTest& output)
{
    output.beginPlugin(name);
    // A name the registry does not resolve still gets its beginPlugin and endPlugin calls, with no
    // test cases between them.
    if (qiro::Plugin* plugin = registry.getPlugin(name)) {
        try {
            plugin->selfTest(&output, &registry);
        } catch (...) {
            const std::wstring reason = describeCurrentException();
            output.startTest(L"selfTest");
            output.fail(reason);
        }
    }
    output.endPlugin();
}

void runAllSelfTests(qiro::Plugins& registry, const std::vector<std::pair<std::wstring, int>>& registered,
                     qiro::SelfTest& output)
{
    for (const auto& [name, state] : registered) {
        if (state != StateStopped) runSelfTest(registry, name, output);
    }
}

} // namespace host

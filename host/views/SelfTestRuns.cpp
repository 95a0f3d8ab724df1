#include "SelfTestRuns.h"

#include <exception>

namespace host {

namespace {

std::wstring describeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        std::wstring text;
        for (const char* c = error.what(); *c != '\0'; ++c) text += static_cast<wchar_t>(static_cast<unsigned char>(*c));
        return L"exception from selfTest: " + text;
    } catch (...) {
        return L"exception from selfTest";
    }
}

} // namespace

void runSelfTest(qiro::Plugins& registry, const std::wstring& name, qiro::SelfTest& output)
{
    output.beginPlugin(name);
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

void runAllSelfTests(qiro::Plugins& registry, const std::vector<std::wstring>& registeredNames, qiro::SelfTest& output)
{
    for (const std::wstring& name : registeredNames) runSelfTest(registry, name, output);
}

} // namespace host

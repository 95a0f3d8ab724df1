#include "TestPlugins.h"

#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"

#include <windows.h>

#include <memory>
#include <stdexcept>

namespace tables_test {

namespace {
using GetPluginFunction = qiro::Plugin* (*)(qiro::Plugin**);
}

LoadedPlugin::LoadedPlugin(const std::wstring& path)
{
    module_ = LoadLibraryW(path.c_str());
    if (module_ == nullptr) throw std::runtime_error("LoadLibrary failed: " + std::to_string(GetLastError()));
    const auto getPlugin = reinterpret_cast<GetPluginFunction>(GetProcAddress(module_, "GetPlugin"));
    if (getPlugin != nullptr) plugin_ = getPlugin(nullptr);
    if (plugin_ == nullptr) {
        FreeLibrary(module_);
        throw std::runtime_error("the library gave no plug-in object");
    }
}

LoadedPlugin::~LoadedPlugin()
{
    if (started_) plugin_->stop();
    plugin_->release();
    FreeLibrary(module_);
}

xml::QiroXml* xmlPlugin()
{
    static const auto loaded = [] {
        auto plugin = std::make_unique<LoadedPlugin>(qiro_test::programDirectory() + L"\\bin_release\\QiroXml.dll");
        qiro_test::FakePlugins registry;
        if (!plugin->plugin()->start(&registry)) throw std::runtime_error("the Xml plug-in did not start");
        plugin->markStarted();
        return plugin;
    }();
    return static_cast<xml::QiroXml*>(loaded->plugin());
}

RecordingSelfTest::Case* RecordingSelfTest::open()
{
    if (cases.empty() || cases.back().closed) {
        ++misuses;
        return nullptr;
    }
    return &cases.back();
}

void RecordingSelfTest::check(bool passed, const std::wstring& reason)
{
    Case* current = open();
    if (current != nullptr && !passed) {
        current->reasons.push_back(reason);
        current->failed = true;
    }
}

void RecordingSelfTest::stopTest()
{
    if (Case* current = open()) current->closed = true;
}

void RecordingSelfTest::succeed()
{
    if (Case* current = open()) current->closed = true;
}

void RecordingSelfTest::fail(const std::wstring& reason)
{
    if (Case* current = open()) {
        current->reasons.push_back(reason);
        current->failed = true;
        current->closed = true;
    }
}

std::vector<std::wstring> RecordingSelfTest::failedNames() const
{
    std::vector<std::wstring> names;
    for (const Case& c : cases) {
        if (c.failed) names.push_back(c.name);
    }
    return names;
}

int RecordingSelfTest::count(bool failed) const
{
    int result = 0;
    for (const Case& c : cases) {
        if (c.closed && c.failed == failed) ++result;
    }
    return result;
}

} // namespace tables_test

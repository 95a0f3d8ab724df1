/*
 * xmlPlugin loads and starts QiroXml.dll once and keeps it until the program ends.
 * RecordingSelfTest keeps one case from each startTest until the call that closes it. Each check,
 * stopTest, succeed and fail acts on the last case through open, which counts a misuse when no
 * case is open.
 */
#include "TestPlugins.h"

#include "model_test/LoadedPlugin.h"
#include "qiro_test/FakePlugins.h"

#include <stdexcept>

namespace tables_test {

xml::QiroXml* xmlPlugin()
{
    // Started on first use and stopped when the program ends.
    struct StartedXml {
        // The plug-in starts with an empty registry; a missing DLL or a failed start throws, and a
        // throwing static initialiser is tried again on the next call.
        StartedXml()
        {
            qiro_test::FakePlugins registry;
            if (library.get() == nullptr || !library.get()->start(&registry)) {
                throw std::runtime_error("the Xml plug-in did not start");
            }
        }
        ~StartedXml() { library.get()->stop(); }
        model_test::LoadedPlugin library{L"QiroXml.dll"};
    };
    static StartedXml xml;
    return static_cast<xml::QiroXml*>(xml.library.get());
}

RecordingSelfTest::Case* RecordingSelfTest::open()
{
    // Only the last case can be open; once closed it stays closed, so later calls count as
    // misuses.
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
        // A case never closed counts neither as succeeded nor as failed.
        if (c.closed && c.failed == failed) ++result;
    }
    return result;
}

} // namespace tables_test

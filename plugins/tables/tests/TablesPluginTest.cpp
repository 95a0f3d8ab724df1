// QiroTables.dll loaded as the host loads it: the plug-in's records, its search answer, start
// and stop over the demo installation, the service and its exceptions across the boundary.

#include "TestPlugins.h"

#include "model_test/LoadedPlugin.h"
#include "qiro/Exception.h"
#include "qiro/SearchImpl.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/ServingPlugin.h"
#include "qiro_test/paths.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Google Test builds a new fixture for each test, so each test gets the library loaded by
// LoadedPlugin and a registry that SetUp fills with the shared started Xml plug-in, a serving
// MessageLog whose service is the recording log, and the program folder as MainDirectory.
class TablesPlugin : public testing::Test {
protected:
    void SetUp() override
    {
        registry_.plugins[L"Xml"] = tables_test::xmlPlugin();
        registry_.plugins[L"MessageLog"] = &logPlugin_;
        registry_.settings[L"MainDirectory"] = qiro_test::programDirectory();
    }

    // The cast assumes the object held by the loaded library is a tables::QiroTables.
    tables::QiroTables* plugin() { return static_cast<tables::QiroTables*>(library_.get()); }

    model_test::LoadedPlugin library_{L"QiroTables.dll"};
    tables_test::RecordingMessageLog log_;
    // Members are built in declaration order, so log_ exists before logPlugin_ takes its address.
    qiro_test::ServingPlugin<messagelog::MessageLog> logPlugin_{L"MessageLog", &log_};
    qiro_test::FakePlugins registry_;
};

TEST_F(TablesPlugin, RecordsNameAndDependencies)
{
    EXPECT_EQ(plugin()->getName(), L"Tables");
    const qiro::PluginInfo info = plugin()->getInfo();
    ASSERT_EQ(info.dependencies.size(), 2u);
    EXPECT_EQ(info.dependencies.begin()->name, L"MessageLog");
    EXPECT_EQ(std::next(info.dependencies.begin())->name, L"Xml");
    for (const auto& entry : info.dependencies) {
        EXPECT_EQ(entry.kind, qiro::DependencyStrong);
        EXPECT_TRUE(entry.models.empty());
    }
    EXPECT_TRUE(info.extendedPlugins.empty());
    EXPECT_TRUE(info.models.empty());
    EXPECT_EQ(plugin()->getRootItem(), nullptr);
    EXPECT_EQ(plugin()->getVersion().buildKind, 1);
}

TEST_F(TablesPlugin, SearchesMustNameThePluginAndEndThere)
{
    struct Case {
        const char* search;
        std::optional<std::string> thrown;
    };
    // Each case pairs a search string with the component InvalidSearchString must name, or with
    // nothing when the search is accepted; "Tables\\Gain" goes past the plug-in and
    // "Status\\Mixer" names another one.
    const Case cases[] = {{"Tables", std::nullopt}, {"Tables\\Gain", "Gain"}, {"Status\\Mixer", "Status"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        // Both findAttributes overloads run for each case; the const one is reached through a
        // const Plugin pointer.
        for (bool constant : {false, true}) {
            qiro::SearchImpl search(c.search);
            try {
                if (constant) {
                    static_cast<const qiro::Plugin*>(plugin())->findAttributes(&search);
                } else {
                    plugin()->findAttributes(&search);
                }
                EXPECT_FALSE(c.thrown.has_value());
                EXPECT_TRUE(search.getResults().empty());
            } catch (const qiro::InvalidSearchString& e) {
                ASSERT_TRUE(c.thrown.has_value());
                EXPECT_EQ(e.component, *c.thrown);
            }
        }
    }
}

TEST_F(TablesPlugin, ServesTheDemoTablesUntilStopped)
{
    // start is handed the registry from SetUp; getTables must then give a non-null service, and
    // the same pointer on a second call.
    ASSERT_TRUE(plugin()->start(&registry_));
    tables::Tables* service = plugin()->getTables();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(plugin()->getTables(), service);

    tables::Table* gain = service->getTable("Gain");
    EXPECT_EQ(gain->getName(), "Gain");
    // Row 38 of the demo Gain table holds -60.0; row 520 is past its end and throws
    // NotFoundException instead of returning a value.
    EXPECT_EQ(gain->getValueAsDouble(38), -60.0);
    EXPECT_EQ(service->getTable("GPIFunctions")->getStringValue(1L), "Channel Mute");
    try {
        service->getTable("Missing");
        ADD_FAILURE() << "no exception";
    } catch (const qiro::NotFoundException& e) {
        EXPECT_EQ(e.getMessage(), L"Table 'Missing' not found");
    }
    EXPECT_THROW(gain->getValueAsLong(520), qiro::NotFoundException);
    EXPECT_TRUE(log_.entries.empty());

    plugin()->stop();
    // The service pointer taken before stop still answers calls, but after stop it finds no table.
    EXPECT_THROW(service->getTable("Gain"), qiro::NotFoundException);
}

TEST_F(TablesPlugin, StartFailsWithoutItsServices)
{
    registry_.plugins.erase(L"MessageLog");
    EXPECT_FALSE(plugin()->start(&registry_));
}

TEST_F(TablesPlugin, SelfTestRunsThroughTheLibrary)
{
    tables_test::RecordingSelfTest output;
    plugin()->selfTest(&output, &registry_);
    // The self test opens 27 cases over the demo installation and closes each of them as
    // succeeded.
    EXPECT_EQ(output.getTotalSucceeded(), 27);
    EXPECT_EQ(output.getTotalFailed(), 0);
}

} // namespace

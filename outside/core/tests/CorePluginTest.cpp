// The "Core" stand-in: the core's item with RestartCore, in-process and as the DLL.

#include "core_standin/CorePlugin.h"

#include "model_test/LoadedPlugin.h"

#include "qiro/SearchImpl.h"
#include "qiro_test/FakePlugins.h"

#include <gtest/gtest.h>

namespace {

// Records each new value as a long, in the order of the changes, so pulsing 1 then 0 reads back as
// {1, 0}.
class Pulses final : public qiro::AttributeEventSink {
public:
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override
    {
        values.push_back(attribute->getValueAsLong());
    }
    std::vector<long> values;
};

TEST(Core, ServesTheCoreItemWithRestartCore)
{
    core::CorePlugin plugin;
    qiro_test::FakePlugins registry;
    // Before start there is no root item yet, so the service is null.
    EXPECT_EQ(plugin.getService(), nullptr);
    ASSERT_TRUE(plugin.start(&registry));
    qiro::Item* item = plugin.getService();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, plugin.getRootItem());
    ASSERT_TRUE(item->getAttributes()->contains("RestartCore"));

    qiro::Attribute* restart = item->getAttributes()->get("RestartCore");
    Pulses pulses;
    restart->addEventSink(&pulses);
    restart->setValue(1L);
    restart->setValue(0L);
    EXPECT_EQ(pulses.values, (std::vector<long>{1, 0}));
    restart->removeEventSink(&pulses);

    // The search names the item and RestartCore with the value 0, which the attribute holds again
    // after the pulse, so exactly that attribute must be found.
    qiro::SearchImpl search("Core\\RestartCore=0");
    plugin.findAttributes(&search);
    EXPECT_EQ(search.getResults(), std::vector<void*>{restart});
    plugin.stop();
    // Stopping drops the root item, so the service is null again.
    EXPECT_EQ(plugin.getService(), nullptr);
}

TEST(Core, TheDll)
{
    // Loads the built library, so the exported plug-in is checked through the same name, start and
    // service path as the in-process one.
    model_test::LoadedPlugin plugin(L"QiroCore.dll");
    ASSERT_NE(plugin.get(), nullptr);
    EXPECT_EQ(plugin.get()->getName(), L"Core");
    qiro_test::FakePlugins registry;
    ASSERT_TRUE(plugin.get()->start(&registry));
    qiro::Item* item = plugin.service<qiro::Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->getAttributes()->contains("RestartCore"));
    plugin.get()->stop();
}

} // namespace

// The "GraphicalUI" stand-in: one GUI item per desk with its keyboard attributes.

#include "graphicalui_standin/GraphicalUIPlugin.h"

#include "model_test/LoadedPlugin.h"

#include "qiro/SearchImpl.h"
#include "qiro_test/FakePlugins.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicalUI, OneGuiItemPerDeskWithItsKeyboard)
{
    graphicalui::GraphicalUIPlugin plugin(3);
    qiro_test::FakePlugins registry;
    ASSERT_TRUE(plugin.start(&registry));
    qiro::Item* root = plugin.getService();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, plugin.getRootItem());
    ASSERT_EQ(root->getItems()->getCount(), 3u);
    for (unsigned index = 0; index < 3; ++index) {
        qiro::Item* gui = root->getItems()->get(index);
        EXPECT_EQ(gui->getName(), "Controlbay " + std::to_string(index + 1));
        qiro::Item* keyboard = gui->getItems()->get("Keyboard");
        ASSERT_NE(keyboard, nullptr);
        for (const char* name : {"Long Label", "Short Label", "Keyboard Update Mode"}) {
            ASSERT_NE(keyboard->getAttributes()->get(name), nullptr) << name;
            EXPECT_EQ(keyboard->getAttributes()->get(name)->getValueType(), qiro::ValueTypeString) << name;
        }
        EXPECT_EQ(keyboard->getAttributes()->get("Keyboard Update Mode")->getValueAsString(), L"Automatic");
    }
    qiro::SearchImpl search("GraphicalUI\\Controlbay 3\\Keyboard\\Short Label");
    plugin.findAttributes(&search);
    EXPECT_EQ(search.getResults(),
              std::vector<void*>{root->getItems()->get(2u)->getItems()->get("Keyboard")->getAttributes()->get("Short Label")});
}

TEST(GraphicalUI, TheDllServesOneGuiItemPerDemoDesk)
{
    model_test::LoadedPlugin plugin(L"QiroGraphicalUI.dll");
    ASSERT_NE(plugin.get(), nullptr);
    EXPECT_EQ(plugin.get()->getName(), L"GraphicalUI");
    qiro_test::FakePlugins registry;
    ASSERT_TRUE(plugin.get()->start(&registry));
    ASSERT_NE(plugin.service<qiro::Item>(), nullptr);
    EXPECT_EQ(plugin.service<qiro::Item>()->getItems()->getCount(), model::demoDeskCount);
    plugin.get()->stop();
}

} // namespace

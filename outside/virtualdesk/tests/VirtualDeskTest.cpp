// The "VirtualDesk" stand-in: the desks, what each carries, and the DLL.

#include "virtualdesk_standin/VirtualDeskPlugin.h"

#include "model_test/LoadedPlugin.h"

#include "qiro/SearchImpl.h"
#include "qiro_test/FakePlugins.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualDesk, DesksInOrderWithWhatTheKeyboardAndTheGpioScreenUse)
{
    virtualdesk::VirtualDeskPlugin plugin(4);
    // Before start there are no desks, and after stop, checked at the end, they are gone again.
    EXPECT_EQ(plugin.getDesks(), nullptr);
    qiro_test::FakePlugins registry;
    ASSERT_TRUE(plugin.start(&registry));
    qiro::ItemCollection* desks = plugin.getDesks();
    ASSERT_NE(desks, nullptr);
    ASSERT_EQ(desks->getCount(), 4u);
    EXPECT_EQ(desks->get(3u)->getName(), "Controlbay 4");
    // Desks can be found by name or by index, and both give the same item; a name one past the
    // count gives null.
    EXPECT_EQ(desks->get("Controlbay 1"), desks->get(0u));
    EXPECT_EQ(desks->get("Controlbay 5"), nullptr);

    // Each case pairs an attribute with the value type that buildDesk gives it.
    struct Case {
        const char* attribute;
        long type;
    };
    const Case cases[] = {
        {"KeyboardCapsActive", qiro::ValueTypeLong}, {"KeyboardTabActive", qiro::ValueTypeLong},
        {"KeyboardCurrentModifier", qiro::ValueTypeLong}, {"SelectedStripIndex", qiro::ValueTypeLong},
        {"KeyboardCursorIndex", qiro::ValueTypeLong}, {"KeyboardLeftStringSelected", qiro::ValueTypeLong},
        {"KeyboardRightStringSelected", qiro::ValueTypeLong}, {"KeyboardInputLongLabel", qiro::ValueTypeString},
        {"KeyboardInputShortLabel", qiro::ValueTypeString},
        {"KeyboardInputLongLabelBackgroundColour", qiro::ValueTypeString},
        {"KeyboardLayout", qiro::ValueTypeString}, {"CurrentMenuGPIOScreen", qiro::ValueTypeString},
        {"KeyboardCurrentlyPressedButtons", qiro::ValueTypeLongVector},
        {"KeyCollection0", qiro::ValueTypeStringVector}, {"KeyCollection2", qiro::ValueTypeStringVector},
        {"SelectedVirtualStrip", qiro::ValueTypeItemReference},
    };
    // The same checks run on all four desks, since buildDesk builds every desk.
    for (unsigned index = 0; index < 4; ++index) {
        qiro::Item& desk = *desks->get(index);
        for (const auto& c : cases) {
            const qiro::Attribute* attribute = desk.getAttributes()->get(c.attribute);
            ASSERT_NE(attribute, nullptr) << c.attribute;
            EXPECT_EQ(attribute->getValueType(), c.type) << c.attribute;
        }
        // The vector has one entry per key, matching KeyboardInd_1 through KeyboardInd_60 and the
        // absence of KeyboardInd_61.
        EXPECT_EQ(desk.getAttributes()->get("KeyboardCurrentlyPressedButtons")->getValueAsLongVector().size(), 60u);
        for (const std::string child : {"Exit", "LongLabelTouch", "ShortLabelTouch", "KeyboardInd_1", "KeyboardInd_60",
                                        "LongLabelBackgroundColour0", "LongLabelBackgroundColour5"}) {
            ASSERT_NE(desk.getItems()->get(child), nullptr) << child;
            EXPECT_NE(desk.getItems()->get(child)->getAttributes()->get("Value"), nullptr) << child;
        }
        EXPECT_EQ(desk.getItems()->get("KeyboardInd_61"), nullptr);
        // Only the desk at index 0 has the GPIO buttons, because start passes true only for that
        // index.
        EXPECT_EQ(desk.getItems()->contains("GPO Stagebox Down"), index == 0) << "GPIO buttons only on Controlbay 1";
    }
    for (const char* button : {"GPI Local I/O Up", "GPI Local I/O Down", "GPI Stagebox Up", "GPI Stagebox Down",
                               "GPO Local I/O Up", "GPO Local I/O Down", "GPO Stagebox Up", "GPO Stagebox Down"}) {
        EXPECT_NE(desks->get(0u)->getItems()->get(button), nullptr) << button;
    }

    // The search names root, desk, button and attribute separated by backslashes, with the value 0
    // that every button starts with; exactly one attribute must match.
    qiro::SearchImpl search("VirtualDesk\\Controlbay 2\\KeyboardInd_7\\Value=0");
    plugin.findAttributes(&search);
    EXPECT_EQ(search.getResults(),
              std::vector<void*>{desks->get(1u)->getItems()->get("KeyboardInd_7")->getAttributes()->get("Value")});
    plugin.stop();
    EXPECT_EQ(plugin.getDesks(), nullptr);
}

TEST(VirtualDesk, TheDllServesTwoDemoDesks)
{
    // Loads the built DLL the way the host does; the checks below expect it to serve two desks.
    model_test::LoadedPlugin plugin(L"QiroVirtualDesk.dll");
    ASSERT_NE(plugin.get(), nullptr);
    EXPECT_EQ(plugin.get()->getName(), L"VirtualDesk");
    qiro_test::FakePlugins registry;
    ASSERT_TRUE(plugin.get()->start(&registry));
    // The desks are reached through the plug-in's VirtualDesk service, not through the plug-in
    // object.
    qiro::ItemCollection* desks = plugin.service<virtualdesk::VirtualDesk>()->getDesks();
    ASSERT_NE(desks, nullptr);
    EXPECT_EQ(desks->getCount(), 2u);
    EXPECT_EQ(desks->get(1u)->getName(), "Controlbay 2");
    plugin.get()->stop();
}

} // namespace

// QiroKeyboard.dll loaded as the host loads it, started over the demo installation with the
// stand-in plug-in DLLs: keys handed to the host's keyboard handler reach a desk bound to a
// channel's label.

#include "CountingRegistry.h"
#include "KeyboardHandler.h"

#include "model_test/LoadedPlugin.h"
#include "qiro/Model.h"
#include "qiro/Text.h"
#include "qiro_test/paths.h"
#include "virtualdesk/VirtualDesk.h"

#include <gtest/gtest.h>

namespace {

// Walks `path` one child item at a time from `item`, then returns the named attribute of the item
// reached. No step is checked for null, so every name in `path` is expected to exist.
qiro::Attribute* attributeAt(qiro::Item* item, std::initializer_list<const char*> path, const char* name)
{
    for (const char* step : path) item = item->getItems()->get(step);
    return item->getAttributes()->get(name);
}

TEST(KeyboardLibrary, EditsADesksLabelFromTheExternalKeys)
{
    keyboard_test::CountingRegistry registry;
    // The services find the installation's files through MainDirectory, so it must be set before
    // any of them starts.
    registry.base.settings[L"MainDirectory"] = qiro_test::programDirectory();
    model_test::LoadedPlugin xml(L"QiroXml.dll");
    model_test::LoadedPlugin status(L"QiroStatus.dll");
    model_test::LoadedPlugin desks(L"QiroVirtualDesk.dll");
    model_test::LoadedPlugin gui(L"QiroGraphicalUI.dll");
    model_test::LoadedPlugin keyboard(L"QiroKeyboard.dll");
    // Each service is started and only then entered in the registry under the name it reports. The
    // keyboard plug-in is started last, after all four are registered.
    for (auto* service : {&xml, &status, &desks, &gui}) {
        ASSERT_NE(service->get(), nullptr);
        ASSERT_TRUE(service->get()->start(&registry));
        registry.base.plugins[service->get()->getName()] = service->get();
    }
    ASSERT_NE(keyboard.get(), nullptr);
    EXPECT_EQ(keyboard.get()->getName(), L"Keyboard");
    ASSERT_TRUE(keyboard.get()->start(&registry));

    qiro::Item* statusRoot = status.service<qiro::Item>();
    qiro::Item* desk = desks.service<virtualdesk::VirtualDesk>()->getDesks()->getItem(0);
    // Right after the start, before any binding, the desk already carries the layout name and a
    // first key collection of 60 values.
    EXPECT_EQ(desk->getAttributes()->get("KeyboardLayout")->getValueAsString(), L"English");
    EXPECT_EQ(desk->getAttributes()->get("KeyCollection0")->getValueAsStringVector().size(), 60u);
    qiro::Attribute* active = attributeAt(statusRoot, {"Keyboard", "ActiveKeyboards"}, "Value");
    // There is one entry per desk, and all are zero because no desk has a label to edit yet.
    EXPECT_EQ(active->getValueAsLongVector(), std::vector<long>(2, 0));

    // The same string is the registry key and the value written to the desk. The plug-in resolves
    // the desk's KeyboardInputLongLabel through registry.attributes, so the two must match
    // exactly.
    const std::string labelPath = "\\Status\\Items\\Mixer\\Channels\\Channel 1\\Attributes\\Long Label";
    qiro::Attribute* label =
        statusRoot->getItems()->get("Mixer")->getCollection(1)->get("Channel 1")->getAttributes()->get("Long Label");
    ASSERT_NE(label, nullptr);
    registry.attributes[labelPath] = label;
    desk->getAttributes()->get("KeyboardInputLongLabel")->setValue(qiro::widen(labelPath));
    // Writing the path activates the first desk's editor, which sets its ActiveKeyboards entry to
    // 1.
    EXPECT_EQ(active->getValueAsLongVector(), (std::vector<long>{1, 0}));

    // The key messages as the main loop hands them over; the whole label starts selected, so
    // the first key replaces it.
    host::TimerQueueRepeatTimers timers(GetCurrentThreadId(), 60000);
    host::KeyboardHandler handler(timers, {});
    // Each pair is a virtual key and the last argument passed to handleKey. The final check shows
    // the last of these, 0x02, arriving in ExternalKeyboardScanCode.
    const std::pair<unsigned, long> keys[] = {{'C', 0x2E}, {'H', 0x23}, {'1', 0x02}};
    for (const auto& [virtualKey, code] : keys) {
        handler.handleKey(&registry, WM_KEYDOWN, virtualKey, code);
        handler.handleKey(&registry, WM_KEYUP, virtualKey, code);
    }
    // The result is lower case although 'C' and 'H' were sent. The three keys replaced the
    // selected label rather than adding to it.
    EXPECT_EQ(label->getValueAsString(), L"ch1");
    // The cursor stands after the three typed characters, and the left-string selection has been
    // cleared.
    EXPECT_EQ(desk->getAttributes()->get("KeyboardCursorIndex")->getValueAsLong(), 3);
    EXPECT_EQ(desk->getAttributes()->get("KeyboardLeftStringSelected")->getValueAsLong(), 0);
    // The GUI's Controlbay 1 keyboard item mirrors the edited label.
    EXPECT_EQ(attributeAt(gui.service<qiro::Item>(), {"Controlbay 1", "Keyboard"}, "Long Label")->getValueAsString(), L"ch1");
    // The key-up of '1' leaves its scan code with state 0.
    EXPECT_EQ(attributeAt(statusRoot, {"Keyboard", "ExternalKeyboardScanCode"}, "Value")->getValueAsLongVector(),
              (std::vector<long>{0x02, 0}));
    handler.endLoop();

    keyboard.get()->stop();
    // The services are stopped in the reverse of their start order, after the keyboard plug-in.
    for (auto* service : {&gui, &desks, &status, &xml}) service->get()->stop();
}

} // namespace

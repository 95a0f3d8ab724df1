/*
 * Builds the VirtualDesk plug-in's model: on start, buildRoot makes a root named VirtualDesk and
 * the lambda adds one desk item per index below deskCount_. buildDesk fills each desk with
 * keyboard-editor attributes and with button child items that each carry a long Value of 0. Only
 * the desk at index 0 also gets the eight GPIO buttons.
 */
#include "virtualdesk_standin/VirtualDeskPlugin.h"

namespace virtualdesk {

namespace {

void addButton(model::ItemContent& desk, const std::string& name) { desk.items().addItem(name).addAttribute("Value", 0L); }

} // namespace

void buildDesk(model::ItemContent& desk, bool withGpioButtons)
{
    for (const char* name : {"KeyboardCapsActive", "KeyboardTabActive", "KeyboardCurrentModifier", "SelectedStripIndex",
                             "KeyboardCursorIndex", "KeyboardRightStringSelected"}) {
        desk.addAttribute(name, 0L);
    }
    // The whole long label starts selected, so the first key typed replaces it.
    desk.addAttribute("KeyboardLeftStringSelected", 1L);
    for (const char* name : {"KeyboardInputLongLabel", "KeyboardInputShortLabel",
                             "KeyboardInputLongLabelBackgroundColour", "KeyboardLayout"}) {
        desk.addAttribute(name, std::wstring());
    }
    desk.addAttribute("CurrentMenuGPIOScreen", std::wstring(L"Local I/O"));
    // One press flag per desk key, all 0, so the vector's size matches the count of KeyboardInd_
    // buttons made below.
    desk.addAttribute("KeyboardCurrentlyPressedButtons", std::vector<long>(deskKeyCount, 0));
    for (int level = 0; level < 3; ++level) {
        desk.addAttribute("KeyCollection" + std::to_string(level), std::vector<std::wstring>());
    }
    desk.addAttribute("SelectedVirtualStrip", qiro::ItemReference());

    for (const char* name : {"Exit", "LongLabelTouch", "ShortLabelTouch"}) addButton(desk, name);
    // Keys are numbered from 1, so with the 60 keys the tests expect they run from KeyboardInd_1
    // to KeyboardInd_60.
    for (unsigned key = 1; key <= deskKeyCount; ++key) addButton(desk, "KeyboardInd_" + std::to_string(key));
    for (int colour = 0; colour < 6; ++colour) addButton(desk, "LongLabelBackgroundColour" + std::to_string(colour));
    if (!withGpioButtons) return;
    for (const char* kind : {"GPI", "GPO"}) {
        for (const char* location : {"Local I/O", "Stagebox"}) {
            for (const char* direction : {"Up", "Down"}) {
                addButton(desk, std::string(kind) + " " + location + " " + direction);
            }
        }
    }
}

bool VirtualDeskPlugin::start(qiro::Plugins*)
{
    return buildRoot("VirtualDesk", [this](model::ItemImpl& root) {
        for (unsigned index = 0; index < deskCount_; ++index) {
            // deskName gives the desk's name, which the tests show is "Controlbay 1" for index 0.
            buildDesk(root.items().addItem(model::deskName(index)), index == 0);
        }
    });
}

} // namespace virtualdesk

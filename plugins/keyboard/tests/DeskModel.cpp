#include "DeskModel.h"

#include "virtualdesk_standin/VirtualDeskPlugin.h"

#include <stdexcept>

namespace keyboard_test {

void buildDesk(model::ItemContent& desk) { virtualdesk::buildDesk(desk, false); }

void buildGuiItem(model::ItemContent& gui, const std::wstring& updateMode)
{
    model::ItemImpl& keyboard = gui.items().addItem("Keyboard");
    keyboard.addAttribute("Long Label", std::wstring());
    keyboard.addAttribute("Short Label", std::wstring());
    keyboard.addAttribute("Keyboard Update Mode", updateMode);
}

void buildChannel(model::ItemContent& channel, const std::wstring& longLabel, const std::wstring& shortLabel)
{
    channel.addAttribute("Long Label", longLabel);
    channel.addAttribute("Short Label", shortLabel);
    // The colour starts as the text "0". The colour test expects it to stay "0" until a colour
    // target path is set.
    channel.addAttribute("Label Colour", std::wstring(L"0"));
}

model::AttributeImpl& attributeOf(model::ItemContent& item, const std::string& name)
{
    model::AttributeImpl* attribute = item.attribute(name);
    if (attribute == nullptr) throw std::logic_error("no attribute " + name);
    return *attribute;
}

model::AttributeImpl& childValue(model::ItemContent& item, const std::string& child)
{
    model::ItemContent* found = item.child(child);
    if (found == nullptr) throw std::logic_error("no child " + child);
    return attributeOf(*found, "Value");
}

keyboard::LayoutDescription layoutDescription(const std::wstring& name, long firstCode, std::size_t keyCount,
                                              std::size_t levelCount)
{
    keyboard::LayoutDescription layout;
    layout.name = name;
    for (std::size_t i = 0; i < keyCount; ++i) {
        keyboard::LayoutDescription::Key key;
        // Consecutive scan codes: with firstCode 100 and 60 keys, key i has code 100 + i, from 100
        // to 159.
        key.scanCode = firstCode + static_cast<long>(i);
        for (std::size_t level = 0; level < levelCount; ++level) {
            // Two characters or more: a word that names no function.
            key.values.push_back(L"L" + std::to_wstring(level) + L"K" + std::to_wstring(i));
        }
        layout.keys.push_back(key);
    }
    return layout;
}

} // namespace keyboard_test

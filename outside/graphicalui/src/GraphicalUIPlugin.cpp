#include "graphicalui_standin/GraphicalUIPlugin.h"

namespace graphicalui {

bool GraphicalUIPlugin::start(qiro::Plugins*)
{
    return buildRoot("GraphicalUI", [this](model::ItemImpl& root) {
        for (unsigned index = 0; index < deskCount_; ++index) {
            model::ItemImpl& keyboard = root.items().addItem(model::deskName(index)).items().addItem("Keyboard");
            keyboard.addAttribute("Long Label", std::wstring());
            keyboard.addAttribute("Short Label", std::wstring());
            keyboard.addAttribute("Keyboard Update Mode", std::wstring(L"Automatic"));
        }
    });
}

} // namespace graphicalui

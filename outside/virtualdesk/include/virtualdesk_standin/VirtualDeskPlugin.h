#pragma once

// The "VirtualDesk" stand-in: desks "Controlbay 1" ... built at start, each with the attributes
// and child items listed in virtualdesk/VirtualDesk.h. The desks are the items of the plug-in's
// root item, so attribute paths reach them too (\VirtualDesk\Items\Controlbay 1\Attributes\...).

#include "model/Desks.h"
#include "model/ItemPlugin.h"
#include "virtualdesk/VirtualDesk.h"

namespace virtualdesk {

inline constexpr unsigned deskKeyCount = 60;

class VirtualDeskPlugin final : public model::ItemPlugin<QiroVirtualDesk, VirtualDeskPlugin>, public VirtualDesk {
public:
    explicit VirtualDeskPlugin(unsigned deskCount = model::demoDeskCount)
        : ItemPlugin(L"VirtualDesk"), deskCount_(deskCount)
    {
    }

    qiro::PluginInfo getInfo() override { return {}; }
    bool start(qiro::Plugins* plugins) override;
    VirtualDesk* getService() override { return this; }
    // Null while the plug-in is not started.
    qiro::ItemCollection* getDesks() override { return root_ ? &root_->items() : nullptr; }

private:
    unsigned deskCount_;
};

// Gives `desk` the attributes and children of a desk; the GPIO screen's buttons only when asked.
void buildDesk(model::ItemContent& desk, bool withGpioButtons);

} // namespace virtualdesk

#pragma once

// The "Core" stand-in: its service is the core's item, which carries the long attribute
// "RestartCore" (pulsed 1, 0 by the typed command RESTARTCORE).

#include "model/ItemPlugin.h"

#include "qiro/Model.h"

namespace core {

class CorePlugin final : public model::ItemPlugin<qiro::ServicePlugin<qiro::Item>, CorePlugin> {
public:
    CorePlugin() : ItemPlugin(L"Core") {}

    qiro::PluginInfo getInfo() override { return {}; }
    bool start(qiro::Plugins* plugins) override;
    qiro::Item* getService() override { return getRootItem(); }
};

} // namespace core

#pragma once

// The "GraphicalUI" stand-in: its service is an item whose children are the desks' GUI items,
// child i belonging to desk i (named like the desk). Each has a child "Keyboard" with the wide
// attributes "Long Label", "Short Label" and "Keyboard Update Mode" ("Automatic": the label
// editor writes every typed character to its target at once).

#include "model/Desks.h"
#include "model/ItemPlugin.h"

#include "qiro/Model.h"

namespace graphicalui {

class GraphicalUIPlugin final : public model::ItemPlugin<qiro::ServicePlugin<qiro::Item>, GraphicalUIPlugin> {
public:
    explicit GraphicalUIPlugin(unsigned deskCount = model::demoDeskCount)
        : ItemPlugin(L"GraphicalUI"), deskCount_(deskCount)
    {
    }

    qiro::PluginInfo getInfo() override { return {}; }
    bool start(qiro::Plugins* plugins) override;
    qiro::Item* getService() override { return getRootItem(); }

private:
    unsigned deskCount_;
};

} // namespace graphicalui

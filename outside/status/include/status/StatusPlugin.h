#pragma once

// The "Status" stand-in: serves the console's status tree, described by the installation's
// system\status\Model.xml. Its service is the root item, the same one getRootItem returns.
// A model file that is missing or invalid makes start return false and say why on the
// debugger output and, when "MessageLog" runs, on the message log.

#include "model/ItemPlugin.h"

#include "qiro/Model.h"
#include "qiro/Plugin.h"

#include <string>

namespace status {

class StatusPlugin final : public model::ItemPlugin<qiro::ServicePlugin<qiro::Item>, StatusPlugin> {
public:
    StatusPlugin() : ItemPlugin(L"Status") {}

    qiro::PluginInfo getInfo() override;
    bool start(qiro::Plugins* plugins) override;
    qiro::Item* getService() override { return getRootItem(); }
};

// <mainDirectory>\system\status\Model.xml
std::wstring modelFilePath(const std::wstring& mainDirectory);

} // namespace status

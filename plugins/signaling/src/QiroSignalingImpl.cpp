// The plug-in "Signaling": GPIO ports bound to signalling functions of the console's model.

#include "SignalingImpl.h"

#include "qiro/PluginLibrary.h"

namespace signaling {

class QiroSignalingImpl final : public qiro::PluginImpl<qiro::Plugin, QiroSignalingImpl> {
public:
    qiro::PluginInfo getInfo() override
    {
        qiro::PluginInfo info;
        for (const wchar_t* name : {L"Xml", L"Status", L"VirtualDesk", L"Tables", L"GPIO", L"Events"}) {
            info.dependencies.insert(qiro::DependencyEntry(name));
        }
        return info;
    }

    // The real result: a missing service is a failed start, not an inert plug-in reported ready.
    bool start(qiro::Plugins* plugins) override { return signaling_.init(plugins); }
    void stop() override { signaling_.shutdown(); }
    std::wstring getName() override { return L"Signaling"; }

private:
    SignalingImpl signaling_;
};

} // namespace signaling

QIRO_PLUGIN_LIBRARY(signaling::QiroSignalingImpl)

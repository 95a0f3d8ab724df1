// The plug-in "Xml": serves the XML reader to the other plug-ins.

#include "qiro/PluginLibrary.h"
#include "xmlservice/XmlService.h"

namespace {

class XmlPlugin final : public qiro::PluginImpl<xml::QiroXml, XmlPlugin> {
public:
    qiro::PluginInfo getInfo() override { return qiro::PluginInfo(); }
    bool start(qiro::Plugins*) override { return true; }
    void stop() override {}
    std::wstring getName() override { return L"Xml"; }
    xml::Xml* getService() override { return &service_; }

private:
    xmlservice::XmlService service_;
};

} // namespace

QIRO_PLUGIN_LIBRARY(XmlPlugin)

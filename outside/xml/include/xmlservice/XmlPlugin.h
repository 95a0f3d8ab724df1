#pragma once

// The "Xml" stand-in plug-in, usable in-process; QiroXml.dll serves the same class.

#include "qiro/PluginLibrary.h"
#include "xmlservice/XmlService.h"

namespace xmlservice {

class XmlPlugin final : public qiro::PluginImpl<xml::QiroXml, XmlPlugin> {
public:
    qiro::PluginInfo getInfo() override { return qiro::PluginInfo(); }
    bool start(qiro::Plugins*) override { return true; }
    void stop() override {}
    std::wstring getName() override { return L"Xml"; }
    xml::Xml* getService() override { return &service_; }

private:
    XmlService service_;
};

} // namespace xmlservice

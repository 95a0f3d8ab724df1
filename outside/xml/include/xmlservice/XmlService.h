#pragma once

// The "Xml" service over the shared MSXML helper, usable in-process by tests of the plug-ins
// that read XML files; the plug-in QiroXml.dll serves the same object.

#include "xml/Xml.h"

namespace xmlservice {

class XmlService final : public xml::Xml {
public:
    std::unique_ptr<xml::Document> createDocument() override;
};

} // namespace xmlservice

#pragma once

// Attribute paths of the form \plug-in\collection\item\...\Attributes\attribute-name: any run of
// backslashes separates two components, leading backslashes are skipped, and everything after
// the "Attributes" component (backslashes included) is the attribute's name.

#include "qiro/Model.h"

#include <string>
#include <vector>

namespace host {

struct AttributePath {
    std::string pluginName;
    std::vector<std::string> steps; // collection, item, collection, item, ...
    std::string attributeName;
    bool valid = false;             // a plug-in name, pairs of steps and a non-empty attribute name
};

AttributePath parseAttributePath(const std::string& path);

// Walks the steps from `root`; null when any step is missing or the root is null.
const qiro::Attribute* findAttribute(const qiro::Item* root, const AttributePath& path);
qiro::Attribute* findAttribute(qiro::Item* root, const AttributePath& path);

// Walks `items` by name through the "Items" collections from `root` and gives the named
// attribute; null when the root, any item or the attribute is missing.
qiro::Attribute* findAttribute(qiro::Item* root, const std::vector<std::string>& items, const std::string& attribute);

} // namespace host

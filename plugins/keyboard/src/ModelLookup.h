#pragma once

// Finding items and attributes of the model by name. The plain forms give null for a missing
// name; the required forms throw std::runtime_error naming what is missing.

#include "qiro/Model.h"

#include <string>

namespace keyboard {

qiro::Item* childItem(qiro::Item* item, const std::string& name);
qiro::Attribute* attributeOf(qiro::Item* item, const std::string& name);

qiro::Item* requireChild(qiro::Item* item, const std::string& name);
qiro::Attribute* requireAttribute(qiro::Item* item, const std::string& name);
// The attribute "Value" of the child item `childName`.
qiro::Attribute* requireChildValue(qiro::Item* item, const std::string& childName);

} // namespace keyboard

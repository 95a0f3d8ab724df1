#pragma once

// Finding the items and attributes the plug-in binds to. The model promises that every name
// asked for exists; a miss still must not become a null pointer used later, so it throws.

#include "qiro/Model.h"

#include <string>

namespace signaling {

// The child item `name` in the collection "Items" of `item`; throws qiro::NotFoundException.
qiro::Item& childItem(qiro::Item& item, const std::string& name);

// The attribute `name` of `item`; throws qiro::NotFoundException.
qiro::Attribute& attributeOf(qiro::Item& item, const std::string& name);

// The attribute "AudioValue" of the child item `name`: how a port carries each setting.
qiro::Attribute& settingOf(qiro::Item& port, const std::string& name);

} // namespace signaling

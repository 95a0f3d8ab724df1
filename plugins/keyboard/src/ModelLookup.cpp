/*
 * Name look-ups on the model. The plain forms return null for a null item, a missing collection or
 * a missing name. The required forms build on them and throw std::runtime_error naming both the
 * parent and the missing name.
 */
#include "ModelLookup.h"

#include <stdexcept>

namespace keyboard {

namespace {

// A null parent appears as "(none)", so a failed look-up below a missing item still gives a
// readable message.
std::string nameOf(qiro::Item* item) { return item != nullptr ? item->getName() : std::string("(none)"); }

} // namespace

qiro::Item* childItem(qiro::Item* item, const std::string& name)
{
    if (item == nullptr) return nullptr;
    qiro::ItemCollection* children = item->getItems();
    return children != nullptr ? children->get(name) : nullptr;
}

qiro::Attribute* attributeOf(qiro::Item* item, const std::string& name)
{
    if (item == nullptr) return nullptr;
    qiro::DynamicCollection<qiro::Attribute>* attributes = item->getAttributes();
    return attributes != nullptr ? attributes->get(name) : nullptr;
}

qiro::Item* requireChild(qiro::Item* item, const std::string& name)
{
    qiro::Item* child = childItem(item, name);
    if (child == nullptr) throw std::runtime_error("item '" + nameOf(item) + "' has no child item '" + name + "'");
    return child;
}

qiro::Attribute* requireAttribute(qiro::Item* item, const std::string& name)
{
    qiro::Attribute* attribute = attributeOf(item, name);
    if (attribute == nullptr) throw std::runtime_error("item '" + nameOf(item) + "' has no attribute '" + name + "'");
    return attribute;
}

qiro::Attribute* requireChildValue(qiro::Item* item, const std::string& childName)
{
    // Fails on the child first, naming it, and only then on that child's Value attribute.
    return requireAttribute(requireChild(item, childName), "Value");
}

} // namespace keyboard

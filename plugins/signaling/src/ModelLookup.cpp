/*
 * Looks up model children and attributes by name. A miss throws a not-found exception naming both
 * the missing name and the parent, so callers never hold a null reference.
 */
#include "ModelLookup.h"

#include "qiro/Exception.h"

namespace signaling {

qiro::Item& childItem(qiro::Item& item, const std::string& name)
{
    qiro::ItemCollection* items = item.getItems();
    // Both an item without an "Items" collection and a missing child end in the same exception.
    qiro::Item* child = items != nullptr ? items->get(name) : nullptr;
    if (child == nullptr) throw qiro::NotFoundExceptionImpl("Item '" + name + "' not found below '" + item.getName() + "'");
    return *child;
}

qiro::Attribute& attributeOf(qiro::Item& item, const std::string& name)
{
    qiro::DynamicCollection<qiro::Attribute>* attributes = item.getAttributes();
    qiro::Attribute* attribute = attributes != nullptr ? attributes->get(name) : nullptr;
    if (attribute == nullptr) {
        throw qiro::NotFoundExceptionImpl("Attribute '" + name + "' not found on '" + item.getName() + "'");
    }
    return *attribute;
}

qiro::Attribute& settingOf(qiro::Item& port, const std::string& name)
{
    // A port setting is the child item named `name`, and its value lives in that child's
    // "AudioValue" attribute. Either lookup can throw.
    return attributeOf(childItem(port, name), "AudioValue");
}

} // namespace signaling

/*
 * Splits a backslash-separated attribute path into a plug-in name, alternating collection and item
 * names, and an attribute name. It then follows those names down from a given root item to the
 * named attribute. The parse stops only where the step count is even, so a valid path's steps
 * always pair up as collection then item, and walk consumes them two at a time. Both AttributePath
 * forms of findAttribute share walk. The third form takes item names directly and goes through
 * each item's getItems collection.
 */
#include "AttributePath.h"

namespace host {

AttributePath parseAttributePath(const std::string& path)
{
    AttributePath result;
    std::vector<std::string> components;
    std::size_t position = 0;
    for (;;) {
        while (position < path.size() && path[position] == '\\') ++position;
        // A path that never reaches a collection-position "Attributes", such as "\P\Coll\Item",
        // gives a result with valid false.
        if (position >= path.size()) return result; // ended before "Attributes"
        std::size_t end = path.find('\\', position);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(position, end - position);
        position = end;
        // "Attributes" ends the walk where a collection would be named, never as an item's name.
        const bool atCollection = !components.empty() && (components.size() - 1) % 2 == 0;
        if (atCollection && component == "Attributes") {
            while (position < path.size() && path[position] == '\\') ++position;
            // Only the leading backslashes are skipped; later ones stay in the name, so
            // "\P\Attributes\\a\b" gives "a\b".
            result.attributeName = path.substr(position);
            break;
        }
        components.push_back(std::move(component));
    }
    // components cannot be empty here: the break needs at least one component, so front() is the
    // plug-in name.
    result.pluginName = components.front();
    result.steps.assign(components.begin() + 1, components.end());
    // Only the attribute name decides validity, so "\P\Attributes" leaves valid false.
    result.valid = !result.attributeName.empty();
    return result;
}

namespace {

template <class ItemType, class AttributeType>
AttributeType* walk(ItemType* item, const AttributePath& path)
{
    if (!path.valid) return nullptr;
    for (std::size_t step = 0; item != nullptr && step < path.steps.size(); step += 2) {
        // A null pointer of whatever type getCollection returns, so one template serves both const
        // and non-const items.
        auto* collection = decltype(item->getCollection(0u))(nullptr);
        const unsigned collectionCount = item->getCollectionCount();
        // The first collection with the matching name wins; later ones with the same name are
        // never looked at. Items are matched the same way below.
        for (unsigned i = 0; i < collectionCount && collection == nullptr; ++i) {
            auto* candidate = item->getCollection(i);
            if (candidate != nullptr && candidate->getName() == path.steps[step]) collection = candidate;
        }
        if (collection == nullptr) return nullptr;
        ItemType* child = nullptr;
        const unsigned itemCount = collection->getItemCount();
        for (unsigned i = 0; i < itemCount && child == nullptr; ++i) {
            ItemType* candidate = collection->getItem(i);
            if (candidate != nullptr && candidate->getName() == path.steps[step + 1]) child = candidate;
        }
        // A missing item makes child null, which ends the loop; the check after it then returns
        // null.
        item = child;
    }
    if (item == nullptr) return nullptr;
    auto* attributes = item->getAttributes();
    if (attributes == nullptr) return nullptr;
    const unsigned count = attributes->getCount();
    // The first attribute with the matching name is returned.
    for (unsigned i = 0; i < count; ++i) {
        AttributeType* attribute = attributes->get(i);
        if (attribute != nullptr && attribute->getName() == path.attributeName) return attribute;
    }
    return nullptr;
}

} // namespace

const qiro::Attribute* findAttribute(const qiro::Item* root, const AttributePath& path)
{
    return walk<const qiro::Item, const qiro::Attribute>(root, path);
}

qiro::Attribute* findAttribute(qiro::Item* root, const AttributePath& path)
{
    return walk<qiro::Item, qiro::Attribute>(root, path);
}

qiro::Attribute* findAttribute(qiro::Item* root, const std::vector<std::string>& items, const std::string& attribute)
{
    // Each name picks a child from the current item's getItems collection. An empty list gives the
    // root's own attribute.
    qiro::Item* item = root;
    for (const std::string& name : items) {
        if (item == nullptr) return nullptr;
        qiro::ItemCollection* children = item->getItems();
        item = children == nullptr ? nullptr : children->get(name);
    }
    if (item == nullptr) return nullptr;
    qiro::DynamicCollection<qiro::Attribute>* attributes = item->getAttributes();
    return attributes == nullptr ? nullptr : attributes->get(attribute);
}

} // namespace host

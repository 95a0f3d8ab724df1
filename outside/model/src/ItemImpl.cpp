/*
 * Builds item content and walks searches through it. Each item starts with its "Items" collection,
 * and child lookup scans the collections in order. The find functions use up one search component
 * per level: they enter the child, advance, recurse and then pop the position.
 * findPluginAttributes skips the component holding the plug-in's name before handing over to
 * findAttributesBelow.
 */
#include "model/ItemImpl.h"

#include "qiro/Search.h"

namespace model {

ItemContent::ItemContent(std::string name) : name_(std::move(name))
{
    // Created first, so items() can take front() unchecked and index 0 is always "Items".
    collections_.push_back(std::make_unique<ItemCollectionImpl>("Items"));
}

ItemContent::~ItemContent() = default;

ItemCollectionImpl* ItemContent::collectionAt(unsigned index) const
{
    return index < collections_.size() ? collections_[index].get() : nullptr;
}

ItemCollectionImpl* ItemContent::collection(const std::string& name) const
{
    for (const auto& candidate : collections_) {
        if (candidate->getName() == name) return candidate.get();
    }
    return nullptr;
}

ItemCollectionImpl& ItemContent::addCollection(const std::string& name)
{
    // Returns the existing collection rather than adding a second one, so collection names stay
    // unique within an item.
    if (ItemCollectionImpl* existing = collection(name)) return *existing;
    collections_.push_back(std::make_unique<ItemCollectionImpl>(name));
    return *collections_.back();
}

AttributeImpl& ItemContent::addAttribute(std::string name, Value initial)
{
    return attributes_.add(std::make_unique<AttributeImpl>(std::move(name), std::move(initial)));
}

ItemContent* ItemContent::child(const std::string& name) const
{
    for (const auto& candidate : collections_) {
        // The first collection holding the name wins: a name present in both "Items" and
        // "Channels" resolves to the child in "Items".
        if (ItemImpl* found = candidate->find(name)) return found;
    }
    return nullptr;
}

namespace {

bool valueMatches(const AttributeImpl& attribute, qiro::Search* search)
{
    switch (attribute.getValueType()) {
    case qiro::ValueTypeLong: return search->matches(attribute.getValueAsLong());
    case qiro::ValueTypeDouble: return search->matches(attribute.getValueAsDouble());
    case qiro::ValueTypeString: return search->matches(attribute.getValueAsString());
    // Vectors, item references and empty values cannot be compared, so they match only a search
    // without a comparison.
    default: return !search->hasComparison();
    }
}

// Descends into `child` for the rest of the search and restores the search's position after.
template <class Walk>
void descend(ItemContent& child, qiro::Search* search, Walk walk)
{
    // enterItem records the child and advance moves to the next component; popPosition after the
    // walk restores the caller's position.
    search->enterItem(child.asItem());
    search->advance();
    walk(child, search);
    search->popPosition();
}

} // namespace

void findChildItems(const ItemContent& item, qiro::Search* search)
{
    ItemContent* child = item.child(search->getComponent());
    if (child == nullptr) return;
    // For components [Channel 1, Mute], "Channel 1" is not last, so the walk descends into it and
    // then looks up "Mute" as an item below it.
    if (search->isLastComponent()) {
        search->addResult(child->asItem());
        return;
    }
    descend(*child, search, findChildItems);
}

void findAttributesBelow(const ItemContent& item, qiro::Search* search)
{
    const std::string component = search->getComponent();
    // Only the last component names an attribute; every earlier one must name a child item, and a
    // miss ends the walk with no result.
    if (search->isLastComponent()) {
        AttributeImpl* attribute = item.attribute(component);
        if (attribute != nullptr && valueMatches(*attribute, search)) {
            search->addResult(static_cast<qiro::Attribute*>(attribute));
        }
        return;
    }
    ItemContent* child = item.child(component);
    if (child != nullptr) descend(*child, search, findAttributesBelow);
}

void findPluginAttributes(const ItemContent& root, qiro::Search* search)
{
    // A search made of nothing but the plug-in's name names no attribute, so it finds nothing.
    if (search->isLastComponent()) return;
    search->advance();
    findAttributesBelow(root, search);
}

} // namespace model

#pragma once

// Items of the model. An item has a name, its attributes and named collections of child items;
// the collection "Items" always exists and comes first, further ones ("Channels", ...) follow in
// the order they were added. Items own their attributes, collections and children, so every
// pointer handed out stays valid while the item lives.
//
// BasicItem<Interface> serves an item through a qiro interface derived from qiro::Item (the
// GPIO cards use their own); ItemImpl is the plain item.

#include "model/AttributeImpl.h"
#include "model/OwningCollection.h"

#include "qiro/Model.h"

#include <memory>
#include <string>
#include <vector>

namespace model {

class ItemCollectionImpl;
class ItemContent;

using AttributeSet = OwningCollection<qiro::DynamicCollection<qiro::Attribute>, qiro::Attribute, AttributeImpl>;

// Walks `search` below `item` for findItems: the search's current component names a child item;
// at the last component the child is the result, else the walk goes on below it.
void findChildItems(const ItemContent& item, qiro::Search* search);

// Walks `search` below `item` for findAttributes: each component but the last names a child
// item, the last names an attribute of the item reached, kept when the search's comparison
// matches its value (long, double or string; other types only when there is no comparison).
void findAttributesBelow(const ItemContent& item, qiro::Search* search);

// findAttributes of a plug-in whose model hangs below `root`: the search stands at the
// plug-in's name; the walk starts with the component after it.
void findPluginAttributes(const ItemContent& root, qiro::Search* search);

class ItemContent {
public:
    explicit ItemContent(std::string name);
    virtual ~ItemContent();
    ItemContent(const ItemContent&) = delete;
    ItemContent& operator=(const ItemContent&) = delete;

    // The item as its qiro interface; the pointer to hand out and to add as a search result.
    virtual qiro::Item* asItem() = 0;
    const qiro::Item* asItem() const { return const_cast<ItemContent*>(this)->asItem(); }

    const std::string& name() const { return name_; }
    AttributeSet& attributes() { return attributes_; }
    const AttributeSet& attributes() const { return attributes_; }
    ItemCollectionImpl& items() const { return *collections_.front(); }
    unsigned collectionCount() const { return static_cast<unsigned>(collections_.size()); }
    ItemCollectionImpl* collectionAt(unsigned index) const;
    ItemCollectionImpl* collection(const std::string& name) const;
    // The collection of that name, created when missing.
    ItemCollectionImpl& addCollection(const std::string& name);

    // Adds an attribute; returns it.
    AttributeImpl& addAttribute(std::string name, Value initial);
    AttributeImpl* attribute(const std::string& name) const { return attributes_.find(name); }
    // A child item by name, looked for in every collection, "Items" first.
    ItemContent* child(const std::string& name) const;

private:
    std::string name_;
    AttributeSet attributes_;
    std::vector<std::unique_ptr<ItemCollectionImpl>> collections_;
};

template <class Interface>
class BasicItem : public Interface, public ItemContent {
public:
    explicit BasicItem(std::string name) : ItemContent(std::move(name)) {}

    qiro::Item* asItem() override { return this; }

    const std::string& getName() const override { return name(); }
    const qiro::DynamicCollection<qiro::Attribute>* getAttributes() const override { return &attributes(); }
    qiro::DynamicCollection<qiro::Attribute>* getAttributes() override { return &attributes(); }
    void findItems(qiro::Search* search) const override { findChildItems(*this, search); }
    void findItems(qiro::Search* search) override { findChildItems(*this, search); }
    unsigned getCollectionCount() const override { return collectionCount(); }
    const qiro::ItemCollection* getCollection(unsigned index) const override;
    qiro::ItemCollection* getCollection(unsigned index) override;
    const qiro::ItemCollection* getItems() const override;
    qiro::ItemCollection* getItems() override;
};

using ItemImpl = BasicItem<qiro::Item>;

class ItemCollectionImpl final : public OwningCollection<qiro::ItemCollection, qiro::Item, ItemImpl> {
public:
    explicit ItemCollectionImpl(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const override { return name_; }
    unsigned getItemCount() const override { return getCount(); }
    const qiro::Item* getItem(unsigned index) const override { return get(index); }
    qiro::Item* getItem(unsigned index) override { return get(index); }

    // Adds a new child item of that name; returns it.
    ItemImpl& addItem(std::string name) { return add(std::make_unique<ItemImpl>(std::move(name))); }

private:
    std::string name_;
};

template <class Interface>
const qiro::ItemCollection* BasicItem<Interface>::getCollection(unsigned index) const
{
    return collectionAt(index);
}

template <class Interface>
qiro::ItemCollection* BasicItem<Interface>::getCollection(unsigned index)
{
    return collectionAt(index);
}

template <class Interface>
const qiro::ItemCollection* BasicItem<Interface>::getItems() const
{
    return &items();
}

template <class Interface>
qiro::ItemCollection* BasicItem<Interface>::getItems()
{
    return &items();
}

} // namespace model

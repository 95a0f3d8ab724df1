#pragma once

// A reference to an item of the console's model; never owns the item.

namespace qiro {

class Item;
class Attribute;

class ItemReference {
public:
    ItemReference(Item* referenced = nullptr) : item(referenced) {}
    ItemReference(const ItemReference&) = default;
    ItemReference& operator=(const ItemReference&) = default;
    virtual ~ItemReference() = default;

    Item* item;
};

// The shared invalid reference; each library holds its own copy.
inline const ItemReference invalidItemReference{nullptr};

// The item an attribute refers to; throws util::InvalidItemReferenceException when the
// reference is the invalid one.
Item* getReferencedItem(const Attribute* attribute);

} // namespace qiro

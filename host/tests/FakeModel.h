/*
 * Tests build a tree by calling child and attribute on a root FakeItem. Each item owns what it
 * creates through unique_ptr vectors, while the collections seen through the qiro interfaces hold
 * only raw pointers into them. Lookups by name or index are linear scans that give nullptr when
 * nothing matches. Apart from the long attribute value, setters and event-sink methods do nothing,
 * and findItems only records the requested component in searchedFrom. The tree must outlive every
 * pointer its getters hand out.
 */
#pragma once

// A small in-memory item tree for the registry's tests: named items with collections of child
// items and named long attributes.

#include "qiro/Model.h"
#include "qiro/Search.h"

#include <memory>
#include <string>
#include <vector>

namespace host_test {

// Only the name and the long value carry data: setValue(long) is the only setter that changes
// anything, and getValueType always reports a long.
class FakeAttribute final : public qiro::Attribute {
public:
    FakeAttribute(std::string name, long value) : name_(std::move(name)), value_(value) {}
    const std::string& getName() const override { return name_; }
    long getValueAsLong() const override { return value_; }
    // These getters return references, so each needs a member to refer to; those members keep
    // their default values.
    const double& getValueAsDouble() const override { return double_; }
    const std::wstring& getValueAsString() const override { return text_; }
    const qiro::ItemReference& getValueAsItemReference() const override { return reference_; }
    const std::vector<long>& getValueAsLongVector() const override { return longs_; }
    const std::vector<std::wstring>& getValueAsStringVector() const override { return texts_; }
    void setValue(const std::wstring&, qiro::UpdateInfo) override {}
    void setValue(const std::vector<std::wstring>&) override {}
    void setValue(const std::vector<long>&) override {}
    void setValue(const std::wstring&) override {}
    void setValue(double) override {}
    void setValue(long value) override { value_ = value; }
    void setValueAt(unsigned, long) override {}
    void addEventSink(qiro::AttributeEventSink*) override {}
    void removeEventSink(qiro::AttributeEventSink*) override {}
    long getValueType() const override { return qiro::ValueTypeLong; }
    void setValue(const qiro::ItemReference&) override {}

private:
    std::string name_;
    long value_;
    double double_ = 0;
    std::wstring text_;
    qiro::ItemReference reference_;
    std::vector<long> longs_;
    std::vector<std::wstring> texts_;
};

// Lookup shared by attribute and item collections. The public elements vector lets FakeItem's
// builders append to it; it points at objects it does not own.
template <class Interface, class Element>
class FakeCollectionBase : public Interface {
public:
    std::vector<Element*> elements;

    // Linear scan that skips null entries; the first element with a matching name wins, so a
    // duplicate name hides the later ones.
    Element* get(const std::string& name) override
    {
        for (Element* element : elements) {
            if (element != nullptr && element->getName() == name) return element;
        }
        return nullptr;
    }
    // Reuses the non-const scan by casting away const; the scan modifies nothing.
    const Element* get(const std::string& name) const override { return const_cast<FakeCollectionBase*>(this)->get(name); }
    // An index at or past the count gives nullptr: with two elements, get(1) is the second one and
    // get(2) is nullptr.
    const Element* get(unsigned index) const override { return index < elements.size() ? elements[index] : nullptr; }
    Element* get(unsigned index) override { return index < elements.size() ? elements[index] : nullptr; }
    void addEventSink(qiro::DynamicCollectionEventSink<Element>*) override {}
    void removeEventSink(qiro::DynamicCollectionEventSink<Element>*) override {}
    bool contains(const std::string& name) const override { return get(name) != nullptr; }
    unsigned getCount() const override { return static_cast<unsigned>(elements.size()); }
};

using FakeAttributes = FakeCollectionBase<qiro::DynamicCollection<qiro::Attribute>, qiro::Attribute>;

// getItemCount and getItem forward to the base's count and index lookup, so an out-of-range index
// gives nullptr here too.
class FakeItemCollection final : public FakeCollectionBase<qiro::ItemCollection, qiro::Item> {
public:
    explicit FakeItemCollection(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }
    unsigned getItemCount() const override { return getCount(); }
    const qiro::Item* getItem(unsigned index) const override { return get(index); }
    qiro::Item* getItem(unsigned index) override { return get(index); }

private:
    std::string name_;
};

class FakeItem final : public qiro::Item {
public:
    explicit FakeItem(std::string name) : name_(std::move(name)) {}

    // Builders; the item owns what it makes.
    FakeItem& child(const std::string& collection, const std::string& name)
    {
        // Find-or-create comes first, so children added under the same collection name share one
        // collection.
        FakeItemCollection& target = collectionNamed(collection);
        // The parent owns the child in items_; unique_ptr keeps the child at a fixed address when
        // items_ reallocates, so the raw pointer the collection gets stays valid.
        items_.push_back(std::make_unique<FakeItem>(name));
        target.elements.push_back(items_.back().get());
        return *items_.back();
    }
    FakeAttribute& attribute(const std::string& name, long value = 0)
    {
        // The same split as in child: attributeObjects_ owns, attributes_ only points. Adding a
        // name twice keeps both, and lookups find the first.
        attributeObjects_.push_back(std::make_unique<FakeAttribute>(name, value));
        attributes_.elements.push_back(attributeObjects_.back().get());
        return *attributeObjects_.back();
    }
    // Collections are kept in creation order, which is the index order getCollection uses.
    FakeItemCollection& collectionNamed(const std::string& name)
    {
        for (auto& collection : collections_) {
            if (collection->getName() == name) return *collection;
        }
        collections_.push_back(std::make_unique<FakeItemCollection>(name));
        return *collections_.back();
    }
    // After this both getAttributes overloads give nullptr; attributes already added stay owned.
    void withoutAttributes() { attributesMissing_ = true; }

    // The components the item was asked to search from.
    std::vector<std::string> searchedFrom;

    const std::string& getName() const override { return name_; }
    const qiro::DynamicCollection<qiro::Attribute>* getAttributes() const override
    {
        return attributesMissing_ ? nullptr : &attributes_;
    }
    qiro::DynamicCollection<qiro::Attribute>* getAttributes() override
    {
        return attributesMissing_ ? nullptr : &attributes_;
    }
    // The "const " prefix lets tests tell which overload ran; the const_cast lets the const
    // overload append to searchedFrom.
    void findItems(qiro::Search* search) const override
    {
        const_cast<FakeItem*>(this)->searchedFrom.push_back("const " + search->getComponent());
    }
    void findItems(qiro::Search* search) override { searchedFrom.push_back(search->getComponent()); }
    unsigned getCollectionCount() const override { return static_cast<unsigned>(collections_.size()); }
    const qiro::ItemCollection* getCollection(unsigned index) const override
    {
        return index < collections_.size() ? collections_[index].get() : nullptr;
    }
    qiro::ItemCollection* getCollection(unsigned index) override
    {
        return index < collections_.size() ? collections_[index].get() : nullptr;
    }
    // Only a collection named exactly Items counts, and unlike collectionNamed this lookup never
    // creates one, so it is nullptr until child was called with that name.
    const qiro::ItemCollection* getItems() const override { return const_cast<FakeItem*>(this)->getItems(); }
    qiro::ItemCollection* getItems() override
    {
        for (auto& collection : collections_) {
            if (collection->getName() == "Items") return collection.get();
        }
        return nullptr;
    }

private:
    std::string name_;
    // The view handed out by getAttributes; its elements point into attributeObjects_.
    FakeAttributes attributes_;
    bool attributesMissing_ = false;
    std::vector<std::unique_ptr<FakeItemCollection>> collections_;
    std::vector<std::unique_ptr<FakeItem>> items_;
    std::vector<std::unique_ptr<FakeAttribute>> attributeObjects_;
};

} // namespace host_test

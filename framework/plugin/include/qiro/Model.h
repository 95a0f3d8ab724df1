#pragma once

// The console's item and attribute model as the host and the plug-ins reach it. The model
// belongs to outside plug-ins ("Status", "Core", "GraphicalUI", "VirtualDesk", "GPIO"); callers
// own nothing they get, and pointers stay valid until the owning plug-in stops.
// Names are narrow strings. A miss by name or index returns null.

#include "qiro/ItemReference.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro {

class Search;
class Item;
class Attribute;

// Passed by value with one setValue overload: callers set `flag` and `reserved2` (0).
struct UpdateInfo {
    std::int32_t flag = 0;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::int32_t reserved3 = 0;
};

// What getValueType reports.
enum AttributeValueType : long {
    ValueTypeNone = 0,
    ValueTypeLong = 1,
    ValueTypeDouble = 2,
    ValueTypeString = 3,
    ValueTypeLongVector = 4,
    ValueTypeStringVector = 5,
    ValueTypeItemReference = 6,
};

template <class T>
class DynamicCollectionEventSink {
public:
    virtual void itemAdded(T* element) = 0;
    virtual void itemRemoved(T* element) = 0;
    virtual void itemChanged(T* element) = 0;

protected:
    ~DynamicCollectionEventSink() = default;
};

template <class T>
class DynamicCollection {
public:
    virtual T* get(const std::string& name) = 0;
    virtual const T* get(const std::string& name) const = 0;
    virtual const T* get(unsigned index) const = 0;
    virtual T* get(unsigned index) = 0;
    virtual void addEventSink(DynamicCollectionEventSink<T>* sink) = 0;
    virtual void removeEventSink(DynamicCollectionEventSink<T>* sink) = 0;
    virtual bool contains(const std::string& name) const = 0;
    virtual unsigned getCount() const = 0;

protected:
    ~DynamicCollection() = default;
};

// A named collection of child items of an item ("Items", "Channels", ...).
class ItemCollection : public DynamicCollection<Item> {
public:
    virtual const std::string& getName() const = 0;
    virtual unsigned getItemCount() const = 0;
    virtual const Item* getItem(unsigned index) const = 0;
    virtual Item* getItem(unsigned index) = 0;

protected:
    ~ItemCollection() = default;
};

class AttributeEventSink {
public:
    // `context` is the attribute holding the UpdateInfo flag for writes through that overload,
    // else null. Sinks compare `attribute` with the pointers they hold.
    virtual void attributeChanged(Attribute* attribute, Attribute* context) = 0;

protected:
    ~AttributeEventSink() = default;
};

class Attribute {
public:
    virtual const std::string& getName() const = 0;
    virtual long getValueAsLong() const = 0;
    virtual const double& getValueAsDouble() const = 0;
    virtual const std::wstring& getValueAsString() const = 0;
    virtual const ItemReference& getValueAsItemReference() const = 0;
    virtual const std::vector<long>& getValueAsLongVector() const = 0;
    virtual const std::vector<std::wstring>& getValueAsStringVector() const = 0;
    virtual void setValue(const std::wstring& value, UpdateInfo info) = 0;
    virtual void setValue(const std::vector<std::wstring>& value) = 0;
    virtual void setValue(const std::vector<long>& value) = 0;
    virtual void setValue(const std::wstring& value) = 0;
    virtual void setValue(double value) = 0;
    virtual void setValue(long value) = 0;
    // Changes one element of a long vector; an index outside the vector changes nothing.
    virtual void setValueAt(unsigned index, long value) = 0;
    virtual void addEventSink(AttributeEventSink* sink) = 0;
    virtual void removeEventSink(AttributeEventSink* sink) = 0;
    virtual long getValueType() const = 0;
    virtual void setValue(const ItemReference& value) = 0;

protected:
    ~Attribute() = default;
};

class Item {
public:
    virtual const std::string& getName() const = 0;
    virtual const DynamicCollection<Attribute>* getAttributes() const = 0;
    virtual DynamicCollection<Attribute>* getAttributes() = 0;
    virtual void findItems(Search* search) const = 0;
    virtual void findItems(Search* search) = 0;
    virtual unsigned getCollectionCount() const = 0;
    virtual const ItemCollection* getCollection(unsigned index) const = 0;
    virtual ItemCollection* getCollection(unsigned index) = 0;
    // The collection named "Items".
    virtual const ItemCollection* getItems() const = 0;
    virtual ItemCollection* getItems() = 0;

protected:
    ~Item() = default;
};

} // namespace qiro

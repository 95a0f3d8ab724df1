#pragma once

// A named, ordered collection that owns its elements and tells its sinks when one is added or
// removed. `Interface` is the qiro collection interface served (DynamicCollection<Element> or
// ItemCollection), `Owned` the concrete element type. Misses by name or index give null; names
// are compared exactly and the first match in index order wins.

#include "model/SinkList.h"

#include "qiro/Model.h"

#include <memory>
#include <string>
#include <vector>

namespace model {

template <class Interface, class Element, class Owned>
class OwningCollection : public Interface {
public:
    using Sink = qiro::DynamicCollectionEventSink<Element>;

    OwningCollection() = default;
    virtual ~OwningCollection() = default;
    OwningCollection(const OwningCollection&) = delete;
    OwningCollection& operator=(const OwningCollection&) = delete;

    Element* get(const std::string& name) override { return element(find(name)); }
    const Element* get(const std::string& name) const override { return element(find(name)); }
    const Element* get(unsigned index) const override { return element(at(index)); }
    Element* get(unsigned index) override { return element(at(index)); }
    void addEventSink(Sink* sink) override { sinks_.add(sink); }
    void removeEventSink(Sink* sink) override { sinks_.remove(sink); }
    bool contains(const std::string& name) const override { return find(name) != nullptr; }
    unsigned getCount() const override { return static_cast<unsigned>(elements_.size()); }

    Owned* find(const std::string& name) const
    {
        for (const auto& owned : elements_) {
            if (owned->getName() == name) return owned.get();
        }
        return nullptr;
    }

    Owned* at(unsigned index) const { return index < elements_.size() ? elements_[index].get() : nullptr; }

    // Appends the element, then tells every sink itemAdded.
    Owned& add(std::unique_ptr<Owned> owned)
    {
        Owned& added = *owned;
        elements_.push_back(std::move(owned));
        Element* element = &added;
        sinks_.forEach([element](Sink* sink) { sink->itemAdded(element); });
        return added;
    }

    // Tells every sink itemRemoved while the element is still readable, then destroys it.
    // Returns false when no element bears the name.
    bool remove(const std::string& name)
    {
        Owned* doomed = find(name);
        if (doomed == nullptr) return false;
        Element* element = doomed;
        sinks_.forEach([element](Sink* sink) { sink->itemRemoved(element); });
        for (auto it = elements_.begin(); it != elements_.end(); ++it) {
            if (it->get() == doomed) {
                std::unique_ptr<Owned> ending = std::move(*it);
                elements_.erase(it);
                break;
            }
        }
        return true;
    }

    std::size_t sinkCount() const { return sinks_.size(); }

protected:
    static Element* element(Owned* owned) { return owned; }

    std::vector<std::unique_ptr<Owned>> elements_;
    SinkList<Sink> sinks_;
};

} // namespace model

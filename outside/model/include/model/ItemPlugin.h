#pragma once

// The shared part of the stand-in plug-ins that serve a tree of items: the root item built at
// start and dropped at stop, getRootItem, and findAttributes walking the tree below the root
// (the search stands at the plug-in's name; another name throws InvalidSearchString).

#include "model/ItemImpl.h"

#include "qiro/PluginLibrary.h"

#include <memory>
#include <string>

namespace model {

template <class Interface, class Derived>
class ItemPlugin : public qiro::PluginImpl<Interface, Derived> {
public:
    explicit ItemPlugin(std::wstring name) : name_(std::move(name)) {}

    std::wstring getName() override { return name_; }
    void stop() override { root_.reset(); }
    void findAttributes(qiro::Search* search) const override { walk(search); }
    void findAttributes(qiro::Search* search) override { walk(search); }
    const qiro::Item* getRootItem() const override { return root_ ? root_->asItem() : nullptr; }
    qiro::Item* getRootItem() override { return root_ ? root_->asItem() : nullptr; }

protected:
    ~ItemPlugin() = default;

    // Replaces the root by a new item named `rootName` that `fill` furnishes; false (said on the
    // debugger output) when building fails, leaving no root.
    template <class Fill>
    bool buildRoot(const std::string& rootName, Fill fill)
    {
        root_.reset();
        try {
            auto root = std::make_unique<ItemImpl>(rootName);
            fill(*root);
            root_ = std::move(root);
            return true;
        } catch (...) {
            qiro::debugOutput(name_ + L": the items could not be built");
            return false;
        }
    }

    void walk(qiro::Search* search) const
    {
        qiro::throwIfSearchNamesOther(search, name_);
        if (root_) findPluginAttributes(*root_, search);
    }

    std::wstring name_;
    std::unique_ptr<ItemImpl> root_;
};

} // namespace model

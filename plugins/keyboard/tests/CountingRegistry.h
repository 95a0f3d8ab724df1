/*
 * A test registry that forwards plugin, name, setting and product queries to a FakePlugins and
 * ignores loading, quitting and searches. getAttribute answers from the attributes table, filled
 * by the test with path-to-attribute entries. Tests hand the registry to a resolver and read asked
 * to see which paths were looked up, and in what order.
 */
#pragma once

// A registry whose getAttribute answers from a table of paths and records every path asked.

#include "qiro_test/FakePlugins.h"

#include "qiro/Plugin.h"

#include <map>
#include <string>
#include <vector>

namespace keyboard_test {

class CountingRegistry final : public qiro::Plugins {
public:
    std::map<std::string, qiro::Attribute*> attributes;
    std::vector<std::string> asked;
    qiro_test::FakePlugins base;

    qiro::Plugin* getPlugin(const std::wstring& name) override { return base.getPlugin(name); }
    std::vector<std::wstring> getPluginNames() override { return base.getPluginNames(); }
    std::wstring getSetting(const std::wstring& key) override { return base.getSetting(key); }
    qiro::ProductInfo getProductInfo() override { return base.getProductInfo(); }
    void loadPlugin(const std::wstring&) override {}
    void quit(int) override {}
    void findAttributes(qiro::Search*) const override {}
    void findAttributes(qiro::Search*) override {}
    void findItems(qiro::Search*) const override {}
    void findItems(qiro::Search*) override {}
    qiro::Attribute* getAttribute(const std::string& path) override
    {
        // Only the non-const overload records. It records before the lookup, so paths that are not
        // found are recorded too.
        asked.push_back(path);
        const auto found = attributes.find(path);
        return found == attributes.end() ? nullptr : found->second;
    }
    const qiro::Attribute* getAttribute(const std::string& path) const override
    {
        const auto found = attributes.find(path);
        return found == attributes.end() ? nullptr : found->second;
    }
};

} // namespace keyboard_test

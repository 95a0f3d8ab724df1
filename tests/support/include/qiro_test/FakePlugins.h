/*
 * The registry answers lookups from public maps the test fills, and records loadPlugin and quit
 * calls in public vectors instead of acting on them. An unknown name gives null, and every search
 * and attribute call finds nothing.
 */
#pragma once

// A registry for tests: plug-ins and settings set by the test, calls counted.

#include "qiro/Plugin.h"

#include <map>
#include <string>
#include <vector>

namespace qiro_test {

class FakePlugins final : public qiro::Plugins {
public:
    std::map<std::wstring, qiro::Plugin*> plugins;
    std::map<std::wstring, std::wstring> settings;
    // getPluginNames returns this list as the test set it, independent of the keys in plugins.
    std::vector<std::wstring> names;
    std::vector<std::wstring> loaded;
    std::vector<int> quitCodes;
    qiro::ProductInfo productInfo;

    qiro::Plugin* getPlugin(const std::wstring& name) override
    {
        const auto found = plugins.find(name);
        return found == plugins.end() ? nullptr : found->second;
    }
    std::vector<std::wstring> getPluginNames() override { return names; }
    std::wstring getSetting(const std::wstring& key) override
    {
        const auto found = settings.find(key);
        // An unknown key and a key set to an empty string both read as an empty setting.
        return found == settings.end() ? std::wstring() : found->second;
    }
    qiro::ProductInfo getProductInfo() override { return productInfo; }
    void loadPlugin(const std::wstring& path) override { loaded.push_back(path); }
    void quit(int exitCode) override { quitCodes.push_back(exitCode); }
    void findAttributes(qiro::Search*) const override {}
    void findAttributes(qiro::Search*) override {}
    void findItems(qiro::Search*) const override {}
    void findItems(qiro::Search*) override {}
    qiro::Attribute* getAttribute(const std::string&) override { return nullptr; }
    const qiro::Attribute* getAttribute(const std::string&) const override { return nullptr; }
};

} // namespace qiro_test

#pragma once

// The contract between the host and every plug-in library: the plug-in interface, the host's
// registry a plug-in receives, and the self-test output.

#include "qiro/PluginRecords.h"

#include <string>
#include <vector>

namespace qiro {

class Attribute;
class Item;
class Plugins;
class Search;
class SelfTest;

// No virtual destructor: the object is deleted by `release` inside its own library.
class Plugin {
public:
    virtual PluginInfo getInfo() = 0;
    virtual bool start(Plugins* plugins) = 0;
    virtual void stop() = 0;
    virtual void release() = 0;
    virtual std::wstring getName() = 0;
    virtual PluginVersion getVersion() = 0;
    virtual void findAttributes(Search* search) const = 0;
    virtual void findAttributes(Search* search) = 0;
    virtual const Item* getRootItem() const = 0;
    virtual Item* getRootItem() = 0;
    virtual void selfTest(SelfTest* output, Plugins* plugins) = 0;
    virtual void resumeFromHibernate() = 0;
    virtual void prepareHibernate(int phase) = 0;

protected:
    ~Plugin() = default;
};

// A service plug-in: one more slot after the thirteen of Plugin returns its service object
// (not transferred).
template <class Service>
class ServicePlugin : public Plugin {
public:
    virtual Service* getService() = 0;

protected:
    ~ServicePlugin() = default;
};

// The host's registry, given to `start` and `selfTest`.
class Plugins {
public:
    virtual Plugin* getPlugin(const std::wstring& name) = 0;
    virtual std::vector<std::wstring> getPluginNames() = 0;
    virtual std::wstring getSetting(const std::wstring& key) = 0;
    virtual ProductInfo getProductInfo() = 0;
    virtual void loadPlugin(const std::wstring& path) = 0;
    virtual void quit(int exitCode) = 0;
    virtual void findAttributes(Search* search) const = 0;
    virtual void findAttributes(Search* search) = 0;
    virtual void findItems(Search* search) const = 0;
    virtual void findItems(Search* search) = 0;
    virtual Attribute* getAttribute(const std::string& path) = 0;
    virtual const Attribute* getAttribute(const std::string& path) const = 0;

protected:
    ~Plugins() = default;
};

// The output a plug-in's self test writes to.
class SelfTest {
public:
    virtual void beginPlugin(const std::wstring& pluginName) = 0;
    virtual void endPlugin() = 0;
    virtual void startTest(const std::wstring& testName) = 0;
    virtual void check(bool passed, const std::wstring& reason) = 0;
    virtual void stopTest() = 0;
    virtual void succeed() = 0;
    virtual void fail(const std::wstring& reason) = 0;
    virtual int getSucceededCount(const std::wstring& pluginName) = 0;
    virtual int getFailedCount(const std::wstring& pluginName) = 0;
    virtual int getTotalSucceeded() = 0;
    virtual int getTotalFailed() = 0;
    virtual void writeSummary() = 0;

protected:
    ~SelfTest() = default;
};

// The service of a started plug-in whose interface is ServicePlugin<Service> (or has the same
// slot layout); null when the plug-in is not started.
template <class Service>
Service* getService(Plugins* plugins, const std::wstring& name)
{
    if (plugins == nullptr) return nullptr;
    Plugin* plugin = plugins->getPlugin(name);
    if (plugin == nullptr) return nullptr;
    return static_cast<ServicePlugin<Service>*>(plugin)->getService();
}

// For a plug-in without attributes: advances the search and throws InvalidSearchString with
// the next component when there is one.
void throwIfSearchContinues(Search* search);

// The name check some plug-ins make first: throws InvalidSearchString carrying the search's
// current component when it (widened) differs from `pluginName`.
void throwIfSearchNamesOther(Search* search, const std::wstring& pluginName);

} // namespace qiro

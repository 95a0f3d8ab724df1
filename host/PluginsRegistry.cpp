// The registry services every started plug-in reaches through qiro::Plugins.

#include "AttributePath.h"
#include "ConsoleSettings.h"
#include "PluginCall.h"
#include "Plugins.h"
#include "qiro/Exception.h"
#include "qiro/Search.h"
#include "qiro/Text.h"

namespace host {

// Only a plug-in whose state is StateStarted is handed out; an unknown name or one in any other
// state gives nullptr. For "MessageLog" asked on the main thread while a start runs, the witness
// of the last name in starting_ is pointed at the real plug-in on each call and returned in its
// place.
qiro::Plugin* Plugins::getPlugin(const std::wstring& name)
{
    const auto found = plugins_.find(name);
    if (found == plugins_.end() || found->second.state != StateStarted) return nullptr;
    // The plug-in whose start runs gets the message log through its witness, which passes
    // every entry on and keeps those of the start for its start-up line.
    if (name == L"MessageLog" && !starting_.empty() && environment_.currentThreadId() == mainThreadId_) {
        StartWitness& witness = *witnesses_.at(starting_.back());
        witness.serve(found->second.plugin);
        return &witness;
    }
    return found->second.plugin;
}

// Same lookup as getPlugin, but without the witness substitution, so the const searches and
// attribute lookups always reach the registered plug-in itself.
const qiro::Plugin* Plugins::startedPlugin(const std::wstring& name) const
{
    const auto found = plugins_.find(name);
    if (found == plugins_.end() || found->second.state != StateStarted) return nullptr;
    return found->second.plugin;
}

// Returned by value: callers get a copy of startOrder_ and cannot reorder the registry.
std::vector<std::wstring> Plugins::getPluginNames() { return startOrder_; }

void Plugins::loadPlugin(const std::wstring& path)
{
    // Every call into a plug-in stays on the main thread.
    if (mainThreadRunner_ != nullptr && environment_.currentThreadId() != mainThreadId_) {
        mainThreadRunner_->runOnMainThread([this, path] { loadPluginHere(path); });
        return;
    }
    loadPluginHere(path);
}

void Plugins::quit(int exitCode)
{
    // The DSP configuration is written before the quit is posted, and only for models that store
    // it.
    if (storesDspConfig(model_)) writeDspConfig();
    environment_.postQuit(mainThreadId_, exitCode);
}

// The search's current component is the plug-in name. A name that is not a started plug-in throws
// InvalidSearchString carrying that component.
const qiro::Plugin* Plugins::searchTarget(qiro::Search* search) const
{
    const std::string component = search->getComponent();
    const qiro::Plugin* plugin = startedPlugin(qiro::widen(component));
    if (plugin == nullptr) throw qiro::InvalidSearchString{component};
    return plugin;
}

void Plugins::findAttributes(qiro::Search* search) const
{
    const qiro::Plugin* plugin = searchTarget(search);
    callPlugin(environment_, qiro::widen(search->getComponent()), L"findAttributes",
               [&] { plugin->findAttributes(search); });
}

void Plugins::findAttributes(qiro::Search* search)
{
    // startedPlugin only hands out const pointers, so the non-const overload casts the constness
    // away to reach the non-const findAttributes.
    qiro::Plugin* plugin = const_cast<qiro::Plugin*>(searchTarget(search));
    callPlugin(environment_, qiro::widen(search->getComponent()), L"findAttributes",
               [&] { plugin->findAttributes(search); });
}

namespace {

template <class PluginType>
void findItemsFrom(PluginType* plugin, qiro::Search* search)
{
    // A null root yields no result. For a search naming "Status" alone, the root itself is the
    // result. For "Status" plus further components, the search moves past the plug-in name and the
    // root searches the rest.
    auto* root = plugin->getRootItem();
    if (root == nullptr) return;
    if (search->isLastComponent()) {
        search->addResult(const_cast<void*>(static_cast<const void*>(root)));
        return;
    }
    search->advance();
    root->findItems(search);
}

} // namespace

void Plugins::findItems(qiro::Search* search) const
{
    const qiro::Plugin* plugin = searchTarget(search);
    callPlugin(environment_, qiro::widen(search->getComponent()), L"findItems",
               [&] { findItemsFrom(plugin, search); });
}

void Plugins::findItems(qiro::Search* search)
{
    qiro::Plugin* plugin = const_cast<qiro::Plugin*>(searchTarget(search));
    callPlugin(environment_, qiro::widen(search->getComponent()), L"findItems",
               [&] { findItemsFrom(plugin, search); });
}

qiro::Attribute* Plugins::getAttribute(const std::string& path)
{
    const AttributePath parsed = parseAttributePath(path);
    if (!parsed.valid) return nullptr;
    const std::wstring name = qiro::widen(parsed.pluginName);
    // Goes through getPlugin, so during a start on the main thread a MessageLog path reaches the
    // witness, whose root item is the real log's. An unparsable path or a plug-in that has not
    // started gives nullptr.
    qiro::Plugin* plugin = getPlugin(name);
    if (plugin == nullptr) return nullptr;
    return callPlugin(environment_, name, L"getRootItem",
                      [&] { return findAttribute(plugin->getRootItem(), parsed); });
}

const qiro::Attribute* Plugins::getAttribute(const std::string& path) const
{
    const AttributePath parsed = parseAttributePath(path);
    if (!parsed.valid) return nullptr;
    const std::wstring name = qiro::widen(parsed.pluginName);
    const qiro::Plugin* plugin = startedPlugin(name);
    if (plugin == nullptr) return nullptr;
    return callPlugin(environment_, name, L"getRootItem",
                      [&] { return findAttribute(plugin->getRootItem(), parsed); });
}

} // namespace host

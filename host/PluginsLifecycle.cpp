// Registration, dependency-ordered start, stop, unload, reload and load of single plug-ins.

#include "PluginCall.h"
#include "Plugins.h"

#include <sstream>

namespace host {

namespace {

// Milliseconds as decimal seconds at the stream's default six significant digits: 1234 gives
// "1.234" and 61500 gives "61.5".
std::wstring secondsText(unsigned long long milliseconds)
{
    std::wostringstream text;
    text << static_cast<double>(milliseconds) / 1000.0;
    return text.str();
}

// An empty filter matches every model; otherwise it is a substring test, so the filter "A100,B200"
// matches the model "B200" and also "B2", and an empty model matches any filter.
bool modelFilterApplies(const std::wstring& filter, const std::wstring& model)
{
    return filter.empty() || filter.find(model) != std::wstring::npos;
}

} // namespace

// Asks the library for its object and its name, then merges it into plugins_ by name. A new name
// gets a fresh Registered entry. A started name keeps its running object and yields an entry
// without object. Any other state is replaced by the new object. The name stays empty when there
// is no GetPlugin export or no object.
Plugins::Registration Plugins::registerModule(const std::wstring& path, ModuleHandle module)
{
    Registration result;
    if (!loader_.exportsGetPlugin(module)) return result;
    // The sink is loaded into a local for each report, so one report uses a single pointer even if
    // the user-interface thread clears it meanwhile.
    if (PluginsEventSink* sink = sink_.load()) sink->moduleLoading();

    qiro::Plugin* plugin = nullptr;
    // Failures here are labelled with the path, because the name is not known yet.
    callPlugin(environment_, path, L"GetPlugin", [&] { loader_.callGetPlugin(module, &plugin); });
    if (plugin == nullptr) return result;
    result.name = callPlugin(environment_, path, L"getName", [&] { return plugin->getName(); });

    const auto found = plugins_.find(result.name);
    if (found == plugins_.end()) {
        plugins_[result.name] = PluginEntry{plugin, StateRegistered};
        pluginPaths_[result.name] = path;
        result.entry = PluginEntry{plugin, StateRegistered};
        // getVersion is only asked when a sink is there to receive it.
        if (PluginsEventSink* sink = sink_.load()) {
            const qiro::PluginVersion version =
                callPlugin(environment_, result.name, L"getVersion", [&] { return plugin->getVersion(); });
            sink->moduleLoaded(result.name, version, module);
        }
        return result;
    }

    PluginEntry& registered = found->second;
    if (registered.state == StateStarted) {
        // The running object stays. A different object from another library is not used; the
        // same object (GetPlugin of the running library) must not be released.
        if (plugin != registered.plugin) callPlugin(environment_, result.name, L"release", [&] { plugin->release(); });
        // A null object tells loadPluginHere that nothing of this library is used, so it can free
        // it.
        result.entry = PluginEntry{nullptr, registered.state};
        return result;
    }
    // Failed, refused, excluded or stopped entries are overwritten with the new object as
    // Registered, and the recorded path moves to the new file, so a later unload frees that file.
    qiro::Plugin* displaced = registered.plugin;
    registered = PluginEntry{plugin, StateRegistered};
    pluginPaths_[result.name] = path;
    // If GetPlugin handed back the very object the entry already holds, that object is kept and
    // not released.
    if (displaced != nullptr && displaced != plugin) {
        // A failed start (3) or a started plug-in whose extension failed (5) has sinks and
        // services registered: it is stopped before it goes.
        if (startCalled_.erase(displaced) != 0) callPlugin(environment_, result.name, L"stop", [&] { displaced->stop(); });
        callPlugin(environment_, result.name, L"release", [&] { displaced->release(); });
    }
    // The caller gets a copy holding the new object and the Registered state.
    result.entry = registered;
    return result;
}

// Public form that drops the name; a null object means nothing from the module was taken.
PluginEntry Plugins::registerPlugin(const std::wstring& path, ModuleHandle module)
{
    return registerModule(path, module).entry;
}

// Registers each discovered module in the map's path order, skipping null handles (modules freed
// by unloading).
void Plugins::loadPlugins()
{
    for (const auto& [path, module] : modules_) {
        if (module != nullptr) registerModule(path, module);
    }
    // Built only after every registration, so a plug-in may name another one that registers later
    // in path order.
    buildDependencyMaps();
}

// The first pass fills extensions_ (extended name to its extenders, with the kind each declares).
// The second pass fills directDependants_ (dependency to its dependants) and indirectDependants_
// (an extension of X to the dependants of X). Example: E extends X and D depends on X:
// extensions_[X]={E}, directDependants_[X]={D}, indirectDependants_[E]={D}. Only entries still
// holding an object are asked.
void Plugins::buildDependencyMaps()
{
    for (const auto& [name, entry] : plugins_) {
        if (entry.plugin == nullptr) continue;
        const qiro::PluginInfo info = callPlugin(environment_, name, L"getInfo", [&] { return entry.plugin->getInfo(); });
        for (const qiro::DependencyEntry& extended : info.extendedPlugins) {
            extensions_[extended.name].insert(qiro::DependencyEntry(name, extended.kind));
        }
    }
    // Needs the first pass complete, since a dependant may precede an extender in name order.
    for (const auto& [name, entry] : plugins_) {
        if (entry.plugin == nullptr) continue;
        const qiro::PluginInfo info = callPlugin(environment_, name, L"getInfo", [&] { return entry.plugin->getInfo(); });
        for (const qiro::DependencyEntry& dependency : info.dependencies) {
            directDependants_[dependency.name].insert(qiro::DependencyEntry(name, dependency.kind));
            const auto extensionsOfDependency = extensions_.find(dependency.name);
            if (extensionsOfDependency == extensions_.end()) continue;
            for (const qiro::DependencyEntry& extension : extensionsOfDependency->second) {
                // An extender that also depends on the plug-in it extends is not made its own
                // indirect dependant.
                if (extension.name == name) continue;
                indirectDependants_[extension.name].insert(qiro::DependencyEntry(name, extension.kind));
            }
        }
    }
}

// Names are taken first and each one looked up again, because starts run plug-in code that can
// change plugins_; a plug-in added meanwhile is not in this list.
void Plugins::startAllPlugins()
{
    const unsigned long long begin = environment_.tickCount();
    std::vector<std::wstring> names;
    for (const auto& [name, entry] : plugins_) names.push_back(name);
    for (const std::wstring& name : names) {
        const auto found = plugins_.find(name);
        if (found == plugins_.end()) continue;
        PluginEntry& entry = found->second;
        // An unloaded plug-in keeps its entry without an object until it is reloaded.
        if (entry.plugin == nullptr) continue;
        // An entry already started through a dependency earlier in this loop is Started by now and
        // is skipped.
        if (entry.state == StateRegistered || entry.state == StateStopped) startPlugin(entry);
    }
    // Reported once the loop ends, whether or not every start succeeded.
    if (PluginsEventSink* sink = sink_.load()) sink->allPluginsStarted();
    environment_.debugOutput(L"\nTotal start-up time: " + secondsText(environment_.tickCount() - begin) +
                             L" secs\n\n");
}

// True while a startPlugin for this name is still in its extension or dependency phase further up
// the call stack. A counter rather than a flag lets nested entries for the same name stack.
bool Plugins::inPrerequisites(const std::wstring& name) const
{
    const auto found = prerequisitePhase_.find(name);
    return found != prerequisitePhase_.end() && found->second > 0;
}

void Plugins::reportStartRefused(const std::wstring& name, PluginEntry& entry, int state)
{
    entry.state = state;
    if (PluginsEventSink* sink = sink_.load()) sink->pluginStartFinished(name, entry.state);
}

// Starts one entry after the plug-ins it extends and its dependencies, then starts its own
// extenders, recursing depth-first. It returns the outcome, which can differ from the state stored
// in the entry.
int Plugins::startPlugin(PluginEntry& entry)
{
    // An unloaded entry holds no object and just returns its state.
    if (entry.plugin == nullptr) return entry.state;
    qiro::Plugin* plugin = entry.plugin;
    // The entry does not carry the name, so the object is asked for it; "?" labels a failure that
    // happens before the name is known.
    const std::wstring name = callPlugin(environment_, L"?", L"getName", [&] { return plugin->getName(); });
    const qiro::PluginInfo info = callPlugin(environment_, name, L"getInfo", [&] { return plugin->getInfo(); });

    // A plug-in that lists models starts only on the configured one. With models {"A","B"} and
    // model_ "C" it becomes Excluded, and none of its prerequisites are started.
    if (!info.models.empty() && info.models.count(model_) == 0) {
        reportStartRefused(name, entry, StateExcluded);
        return StateExcluded;
    }

    // While this plug-in waits for the plug-ins it extends or depends on, a request to start it
    // again closes a cycle.
    struct PrerequisitePhase {
        std::map<std::wstring, int>& phases;
        // A reference is enough here, because the name local outlives the guard.
        const std::wstring& name;
        bool active = true;
        // Counting up on entry is what lets inPrerequisites see a nested or cyclic request for the
        // same name.
        PrerequisitePhase(std::map<std::wstring, int>& p, const std::wstring& n) : phases(p), name(n) { ++phases[name]; }
        // Drops the count exactly once, whether through the explicit call before start or through
        // the destructor on an early return or an exception.
        void leave()
        {
            if (active) --phases[name];
            active = false;
        }
        ~PrerequisitePhase() { leave(); }
    } phase(prerequisitePhase_, name);

    // Phase one starts each plug-in this one extends, found by looking this name up in every
    // extenders set.
    if (entry.state == StateRegistered) {
        for (auto& [extendedName, extenders] : extensions_) {
            const auto mine = extenders.find(qiro::DependencyEntry(name));
            if (mine == extenders.end()) continue;
            const auto extended = plugins_.find(extendedName);
            // A strong extension of a name that was never registered returns MissingExtensions at
            // once; a weak one is skipped.
            if (extended == plugins_.end()) {
                if (mine->kind == qiro::DependencyStrong) return StateMissingExtensions;
                continue;
            }
            // Only an extended plug-in that is still waiting and holds an object is started here;
            // all others are passed over.
            if (extended->second.state != StateRegistered || extended->second.plugin == nullptr) continue;
            // The extended plug-in is itself waiting on its prerequisites higher up the stack, so
            // this is a cycle and the start is refused.
            if (inPrerequisites(extendedName)) {
                reportStartRefused(name, entry, StateMissingDependencies);
                return StateMissingDependencies;
            }
            const int result = startPlugin(extended->second);
            // A non-Started outcome is copied into this entry, so an extender of a failed plug-in
            // shows that plug-in's failure.
            if (result != StateStarted) {
                entry.state = result;
                return result;
            }
        }
    }

    // Phase two runs only if phase one left the state unchanged. checkDependency stores the reason
    // in the entry, possibly StartFailed, while the return value is always MissingDependencies.
    if (entry.state == StateRegistered) {
        const qiro::PluginInfo again = callPlugin(environment_, name, L"getInfo", [&] { return plugin->getInfo(); });
        for (const qiro::DependencyEntry& dependency : again.dependencies) {
            // A dependency whose model filter excludes the current model is ignored.
            if (!modelFilterApplies(dependency.models, model_)) continue;
            if (!checkDependency(entry, dependency)) {
                if (PluginsEventSink* sink = sink_.load()) sink->pluginStartFinished(name, entry.state);
                return StateMissingDependencies;
            }
        }
    }

    // The prerequisites are settled, so from here on this name no longer counts as waiting.
    phase.leave();
    if (entry.state == StateRegistered) {
        if (PluginsEventSink* sink = sink_.load()) sink->pluginStarting(name);
        environment_.debugOutput(name + L" : starting...\n");
        const unsigned long long begin = environment_.tickCount();
        // Recorded before the call, so the object still gets its stop later when start fails or
        // throws.
        startCalled_.insert(plugin);
        StartWitness::Told told;
        const bool started = callStart(name, plugin, told);
        // If start throws, this line is not reached: the state stays Registered and the exception
        // passes to the caller.
        entry.state = started ? StateStarted : StateStartFailed;
        // Failed starts go into startOrder_ as well, so stopAllPlugins stops them too.
        startOrder_.push_back(name);
        // A failed start says why, when the plug-in wrote its reason to the message log.
        environment_.debugOutput(name + L" : " + (started ? L"ok" : L"starting failed") + L" (" +
                                 std::to_wstring(environment_.tickCount() - begin) + L" ms)" +
                                 (started ? std::wstring() : startFailureReason(told)) + L"\n");
        if (PluginsEventSink* sink = sink_.load()) sink->pluginStartFinished(name, entry.state);
    }

    // Phase four: now that this plug-in runs, its extenders that are still Registered are started.
    if (entry.state == StateStarted) {
        const auto myExtensions = extensions_.find(name);
        if (myExtensions != extensions_.end()) {
            const qiro::DependencySet extensionSet = myExtensions->second;
            for (const qiro::DependencyEntry& extension : extensionSet) {
                const auto extensionEntry = plugins_.find(extension.name);
                if (extensionEntry == plugins_.end() || extensionEntry->second.state != StateRegistered) continue;
                const int result = startPlugin(extensionEntry->second);
                // A failing extender marks this plug-in MissingExtensions although it keeps
                // running; the extender's own result is returned.
                if (result != StateStarted) {
                    entry.state = StateMissingExtensions;
                    if (PluginsEventSink* sink = sink_.load()) sink->pluginStateChanged(name, StateMissingExtensions);
                    return result;
                }
            }
        }
    }
    return entry.state;
}

// Reuses the name's StartWitness across restarts, since plug-ins may keep its pointer. The Ending
// guard pops starting_ and collects what was told, even when start throws, so starting_ stays
// balanced.
bool Plugins::callStart(const std::wstring& name, qiro::Plugin* plugin, StartWitness::Told& told)
{
    // The first use of a name creates an empty slot, filled on the next line.
    std::unique_ptr<StartWitness>& witness = witnesses_[name];
    if (!witness) witness = std::make_unique<StartWitness>();
    witness->beginStart();
    starting_.push_back(name);
    // Also when the start throws.
    struct Ending {
        std::vector<std::wstring>& starting;
        StartWitness& witness;
        StartWitness::Told& told;
        ~Ending()
        {
            starting.pop_back();
            told = witness.endStart();
        }
    } ending{starting_, *witness, told};
    return callPlugin(environment_, name, L"start", [&] { return plugin->start(this); });
}

// Returns whether the dependant may go on; on false, the reason is stored in its state. A weak
// dependency never blocks, whether it is missing, cyclic or fails. A strong one fails when
// missing, when it closes a cycle, or when it is not Started.
bool Plugins::checkDependency(PluginEntry& dependant, const qiro::DependencyEntry& dependency)
{
    const bool weak = dependency.kind == qiro::DependencyWeak;
    const auto found = plugins_.find(dependency.name);
    if (found == plugins_.end()) {
        if (weak) return true;
        dependant.state = StateMissingDependencies;
        return false;
    }
    PluginEntry& needed = found->second;
    if (needed.state == StateRegistered && needed.plugin != nullptr) {
        if (inPrerequisites(dependency.name)) {
            // A dependency cycle: the plug-in that closes it does not start.
            if (weak) return true;
            dependant.state = StateMissingDependencies;
            return false;
        }
        // A waiting weak dependency is still started, but its result is not checked.
        const int result = startPlugin(needed);
        if (weak) return true;
        if (result != StateStarted) {
            dependant.state = result;
            return false;
        }
        return true;
    }
    // For a strong dependency, any state other than Started (failed, excluded, stopped, refused)
    // fails the check.
    if (weak || needed.state == StateStarted) return true;
    dependant.state = StateMissingDependencies;
    return false;
}

// Goes in reverse start order, so a plug-in stops before those it depended on or extended, which
// started earlier. Each object is stopped, dropped from its entry, then released, and waiting
// messages are dispatched between plug-ins. Objects never started are then released without a
// stop. States are left as they were.
void Plugins::stopAllPlugins()
{
    const unsigned long long begin = environment_.tickCount();
    for (auto name = startOrder_.rbegin(); name != startOrder_.rend(); ++name) {
        environment_.debugOutput(*name + L" : stopping...\n");
        const auto found = plugins_.find(*name);
        if (found != plugins_.end() && found->second.plugin != nullptr) {
            qiro::Plugin* plugin = found->second.plugin;
            startCalled_.erase(plugin);
            callPlugin(environment_, *name, L"stop", [&] { plugin->stop(); });
            // Cleared between stop and release, so the release loop below does not release the
            // object a second time.
            found->second.plugin = nullptr;
            callPlugin(environment_, *name, L"release", [&] { plugin->release(); });
        }
        environment_.debugOutput(*name + L" : ok\n");
        environment_.dispatchWaitingMessages();
    }
    // Both lists are emptied; a later start records them afresh.
    startOrder_.clear();
    startCalled_.clear();
    for (auto& [name, entry] : plugins_) {
        if (entry.plugin == nullptr) continue;
        qiro::Plugin* plugin = entry.plugin;
        entry.plugin = nullptr;
        callPlugin(environment_, name, L"release", [&] { plugin->release(); });
    }
    environment_.debugOutput(L"\nTotal shutdown time: " + secondsText(environment_.tickCount() - begin) +
                             L" secs\n\n");
}

// Drops the entries only: no stop or release is called here.
void Plugins::clear() { plugins_.clear(); }

// Only a Started plug-in is unloaded. Its direct dependants are unloaded first (recursively); then
// it is stopped, released and its module freed; last come the dependants of its extensions. The
// entry stays, as Stopped and without object, so reloadPlugins can bring it back.
void Plugins::unloadPlugin(const std::wstring& name)
{
    const auto found = plugins_.find(name);
    if (found == plugins_.end() || found->second.state != StateStarted) return;
    const qiro::DependencySet direct = getDirectDependants(name);
    const qiro::DependencySet indirect = getIndirectDependants(name);
    for (const qiro::DependencyEntry& dependant : direct) unloadPlugin(dependant.name);

    // Looked up and checked again, because a nested unload may already have stopped this plug-in.
    PluginEntry& entry = plugins_.find(name)->second;
    if (entry.state == StateStarted && entry.plugin != nullptr) {
        if (PluginsEventSink* sink = sink_.load()) sink->pluginStopping(name);
        qiro::Plugin* plugin = entry.plugin;
        startCalled_.erase(plugin);
        callPlugin(environment_, name, L"stop", [&] { plugin->stop(); });
        entry.plugin = nullptr;
        entry.state = StateStopped;
        callPlugin(environment_, name, L"release", [&] { plugin->release(); });
        const auto path = pluginPaths_.find(name);
        if (path != pluginPaths_.end()) {
            // Only a module from discovery is freed, and its null handle marks it for
            // reloadPlugins; a library from loadPlugin is not in that table and stays loaded.
            const auto module = modules_.find(path->second);
            if (module != modules_.end() && module->second != nullptr) {
                loader_.free(module->second);
                module->second = nullptr;
            }
        }
        if (PluginsEventSink* sink = sink_.load()) sink->pluginStateChanged(name, StateStopped);
    }

    for (const qiro::DependencyEntry& dependant : indirect) unloadPlugin(dependant.name);
}

// Loads each discovered module whose handle is null again, registers its object, then starts
// everything waiting. A path that still fails to load, or lacks GetPlugin, ends the reload with
// nothing started. Example: after unloading X from path p, modules_[p] is null; p is loaded again,
// X's Stopped entry becomes Registered with the new object, and startAllPlugins starts it.
void Plugins::reloadPlugins()
{
    for (auto& [path, module] : modules_) {
        if (module != nullptr) continue;
        ModuleHandle loaded = loader_.load(path);
        if (loaded != nullptr && !loader_.exportsGetPlugin(loaded)) {
            loader_.free(loaded);
            loaded = nullptr;
        }
        module = loaded;
        if (loaded == nullptr) return;
        registerModule(path, loaded);
    }
    startAllPlugins();
}

// Loads a library on the calling thread. It is kept only if its object was registered; it is then
// started at once, and its handle goes to extraModules_ rather than the module table.
void Plugins::loadPluginHere(const std::wstring& path)
{
    const ModuleHandle module = loader_.load(path);
    if (module == nullptr) return;
    if (!loader_.exportsGetPlugin(module)) {
        loader_.free(module);
        return;
    }
    const Registration registration = registerModule(path, module);
    if (registration.entry.plugin == nullptr) {
        // Nothing of this library is used (no object, or the name already runs).
        loader_.free(module);
        return;
    }
    extraModules_.push_back(module);
    // Finds the entry just registered under that name.
    startPlugin(plugins_[registration.name]);
}

// An unknown name reports Registered, the same as a known plug-in that has not started.
int Plugins::getPluginState(const std::wstring& name) const
{
    const auto found = plugins_.find(name);
    return found == plugins_.end() ? StateRegistered : found->second.state;
}

// Returns a copy; an unknown name yields an empty set.
qiro::DependencySet Plugins::getDirectDependants(const std::wstring& name) const
{
    const auto found = directDependants_.find(name);
    return found == directDependants_.end() ? qiro::DependencySet() : found->second;
}

qiro::DependencySet Plugins::getIndirectDependants(const std::wstring& name) const
{
    const auto found = indirectDependants_.find(name);
    return found == indirectDependants_.end() ? qiro::DependencySet() : found->second;
}

// Only started plug-ins that hold an object are told, in name order.
void Plugins::prepareHibernate(int phase)
{
    for (auto& [name, entry] : plugins_) {
        if (entry.state != StateStarted || entry.plugin == nullptr) continue;
        qiro::Plugin* plugin = entry.plugin;
        callPlugin(environment_, name, L"prepareHibernate", [&] { plugin->prepareHibernate(phase); });
    }
}

// Same selection and order as prepareHibernate.
void Plugins::resumeFromHibernate()
{
    for (auto& [name, entry] : plugins_) {
        if (entry.state != StateStarted || entry.plugin == nullptr) continue;
        qiro::Plugin* plugin = entry.plugin;
        callPlugin(environment_, name, L"resumeFromHibernate", [&] { plugin->resumeFromHibernate(); });
    }
}

// Copies name and state pairs in map order, without the objects, so callers can show states
// without holding the map.
std::vector<std::pair<std::wstring, int>> Plugins::pluginStates() const
{
    std::vector<std::pair<std::wstring, int>> states;
    for (const auto& [name, entry] : plugins_) states.emplace_back(name, entry.state);
    return states;
}

} // namespace host

#pragma once

// The host's plug-in manager and the registry every plug-in receives: settings, discovery,
// registration, dependency-ordered start, stop, unload, reload, and the registry services.
// Everything that calls into a plug-in runs on the main thread.

#include "HostPlatform.h"
#include "PluginState.h"
#include "PluginsEventSink.h"
#include "StartWitness.h"
#include "qiro/Plugin.h"

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {

class Plugins final : public qiro::Plugins {
public:
    Plugins(HostEnvironment& environment, ModuleLoader& loader);
    ~Plugins();
    Plugins(const Plugins&) = delete;
    Plugins& operator=(const Plugins&) = delete;

    // The program's one instance on the Win32 platform, created on first use.
    static Plugins* instance();
    static void destroy();

    // Settings and discovery.
    void init(const std::wstring& programFolder, unsigned long mainThreadId, const std::wstring& modelWord,
              int startMode);
    void findPluginModules(const std::wstring& folder, const std::wstring& pattern);
    unsigned long getMainThreadId() const { return mainThreadId_; }
    void setSetting(const std::wstring& key, const std::wstring& value);
    void writeDspConfig();
    const std::map<std::wstring, ModuleHandle>& moduleTable() const { return modules_; }
    const std::wstring& model() const { return model_; }
    const std::wstring& dspConfig() const { return dspConfig_; }

    // Life cycle.
    void loadPlugins();
    PluginEntry registerPlugin(const std::wstring& path, ModuleHandle module);
    void buildDependencyMaps();
    void startAllPlugins();
    int startPlugin(PluginEntry& entry);
    bool checkDependency(PluginEntry& dependant, const qiro::DependencyEntry& dependency);
    void stopAllPlugins();
    void clear();
    void unloadPlugin(const std::wstring& name);
    void reloadPlugins();
    void loadPluginHere(const std::wstring& path);
    int getPluginState(const std::wstring& name) const;
    qiro::DependencySet getDirectDependants(const std::wstring& name) const;
    qiro::DependencySet getIndirectDependants(const std::wstring& name) const;
    void setEventSink(PluginsEventSink* sink) { sink_ = sink; }
    void prepareHibernate(int phase);
    void resumeFromHibernate();
    // Names of the registered plug-ins with their states, in name order.
    std::vector<std::pair<std::wstring, int>> pluginStates() const;

    // Set by the program: loadPlugin asked on another thread runs on the main thread.
    void setMainThreadRunner(MainThreadRunner* runner) { mainThreadRunner_ = runner; }
    MainThreadRunner* mainThreadRunner() const { return mainThreadRunner_; }

    // qiro::Plugins
    qiro::Plugin* getPlugin(const std::wstring& name) override;
    std::vector<std::wstring> getPluginNames() override;
    std::wstring getSetting(const std::wstring& key) override;
    qiro::ProductInfo getProductInfo() override;
    void loadPlugin(const std::wstring& path) override;
    void quit(int exitCode) override;
    void findAttributes(qiro::Search* search) const override;
    void findAttributes(qiro::Search* search) override;
    void findItems(qiro::Search* search) const override;
    void findItems(qiro::Search* search) override;
    qiro::Attribute* getAttribute(const std::string& path) override;
    const qiro::Attribute* getAttribute(const std::string& path) const override;

private:
    struct Registration {
        std::wstring name;
        PluginEntry entry;
    };

    Registration registerModule(const std::wstring& path, ModuleHandle module);
    void readSettingsFile(const std::wstring& path);
    const qiro::Plugin* startedPlugin(const std::wstring& name) const;
    const qiro::Plugin* searchTarget(qiro::Search* search) const;
    bool inPrerequisites(const std::wstring& name) const;
    void reportStartRefused(const std::wstring& name, PluginEntry& entry, int state);
    // Calls the plug-in's start as the innermost start in progress; `told` receives what it
    // wrote to the message log meanwhile.
    bool callStart(const std::wstring& name, qiro::Plugin* plugin, StartWitness::Told& told);

    HostEnvironment& environment_;
    ModuleLoader& loader_;

    std::map<std::wstring, ModuleHandle> modules_;
    std::map<std::wstring, PluginEntry> plugins_;
    std::map<std::wstring, qiro::DependencySet> extensions_;
    std::map<std::wstring, qiro::DependencySet> directDependants_;
    std::map<std::wstring, qiro::DependencySet> indirectDependants_;
    std::vector<std::wstring> startOrder_;
    // Set and cleared by the user-interface thread while the main thread may report.
    std::atomic<PluginsEventSink*> sink_{nullptr};
    std::wstring pluginFolder_;
    std::wstring model_;
    std::wstring platformVersion_;
    std::wstring dspConfig_;
    unsigned long mainThreadId_ = 0;
    int startMode_ = 2;
    std::map<std::wstring, std::wstring> settings_;

    // The file each registered name came from, so unloading frees the right module.
    std::map<std::wstring, std::wstring> pluginPaths_;
    // Modules loaded through loadPlugin: outside the module table, freed at the end.
    std::vector<ModuleHandle> extraModules_;
    // Names whose start is waiting for the plug-ins they extend or depend on (cycle guard).
    std::map<std::wstring, int> prerequisitePhase_;
    // Objects whose start was called and that were not stopped since: such an object gets its
    // stop before it is released, whatever its start returned.
    std::set<const qiro::Plugin*> startCalled_;
    // The plug-ins whose start runs on the main thread, the innermost last (a start may load
    // another plug-in), and for every plug-in ever started the message log it is given while
    // its start runs (see StartWitness.h); plug-ins may keep that pointer, so it stays.
    std::vector<std::wstring> starting_;
    std::map<std::wstring, std::unique_ptr<StartWitness>> witnesses_;
    MainThreadRunner* mainThreadRunner_ = nullptr;
};

} // namespace host

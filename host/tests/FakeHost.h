/*
 * Tests build a FakeInstallation, add FakePluginSpec entries and call load. Each added spec
 * becomes a listed file name in the fake folder and a FakeLibrary held by the FakeLoader under the
 * matching path. The manager reaches the libraries only through the loader's handles. Each
 * FakePlugin it obtains reads its behaviour from its library's spec and journals start, stop,
 * release, search and hibernate calls. The loader journals frees and objects still alive after the
 * last free, and the RecordingSink journals notifications, so one ordered list shows how all these
 * calls interleave.
 */
#pragma once

// The plug-in manager's platform as fakes: files, registry and shell answers, the debugger
// output and thread messages of a fake environment, and fake plug-in libraries behind a fake
// loader. Everything that happens is written to one journal, in order.

#include "HostPlatform.h"
#include "Plugins.h"
#include "messagelog/MessageLog.h"
#include "qiro/Plugin.h"
#include "qiro/Search.h"
#include "qiro/Text.h"
#include "qiro_test/ServingPlugin.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace host_test {

using Journal = std::vector<std::string>;

inline std::string text(const std::wstring& wide) { return qiro::narrow(wide); }

class FakeEnvironment final : public host::HostEnvironment {
public:
    // Maps paths to contents; fileExists and readFile answer only for keys present here, and
    // replaceFile writes into the same map.
    std::map<std::wstring, std::string> files;
    std::set<std::wstring> directories;
    bool embedded = false;
    // Defaults to a folder so the roaming data path is known; setting it to std::nullopt makes
    // roamingAppDataFolder report none.
    std::optional<std::wstring> appData = std::wstring(L"C:\\users\\qiro\\AppData\\Roaming");
    std::map<std::wstring, std::vector<std::wstring>> folderListings; // folder -> names
    qiro::ModuleVersion version;
    std::vector<std::wstring> debugLines;
    // tickCount returns tick and then adds tickStep: with tick 1000 and tickStep 0 every call
    // gives 1000, and with tickStep 50 successive calls give 1000, 1050, 1100.
    unsigned long long tick = 1000;
    unsigned long long tickStep = 0;
    unsigned long threadId = 1;
    std::vector<std::pair<unsigned long, int>> quits;
    int dispatches = 0;
    bool replaceFails = false;

    bool fileExists(const std::wstring& path) override { return files.count(path) != 0; }
    bool directoryExists(const std::wstring& path) override { return directories.count(path) != 0; }
    std::optional<std::string> readFile(const std::wstring& path) override
    {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    bool replaceFile(const std::wstring& path, const std::string& contents) override
    {
        if (replaceFails) return false;
        files[path] = contents;
        return true;
    }
    bool isEmbeddedSystem() override { return embedded; }
    std::optional<std::wstring> roamingAppDataFolder() override { return appData; }
    // The pattern is ignored and the listing is returned as set up; operator[] inserts an empty
    // listing for an unknown folder, so that folder lists nothing.
    std::vector<std::wstring> listFolder(const std::wstring& folder, const std::wstring&) override
    {
        return folderListings[folder];
    }
    qiro::ModuleVersion programVersion() override { return version; }
    void debugOutput(const std::wstring& line) override { debugLines.push_back(line); }
    unsigned long long tickCount() override
    {
        const unsigned long long now = tick;
        tick += tickStep;
        return now;
    }
    unsigned long currentThreadId() override { return threadId; }
    void postQuit(unsigned long mainThreadId, int exitCode) override { quits.emplace_back(mainThreadId, exitCode); }
    void dispatchWaitingMessages() override { ++dispatches; }
};

struct FakePluginSpec {
    std::wstring name;
    std::vector<qiro::DependencyEntry> dependencies{};
    std::vector<qiro::DependencyEntry> extended{};
    std::set<std::wstring> models{};
    bool startSucceeds = true;
    // Checked after the start logs are written, so a throwing start still journals its start line
    // and its logs first; startSucceeds is not reached then.
    bool startThrows = false;
    // Written to the "MessageLog" service (when it runs) during start, and during stop through
    // the service the start was given.
    std::vector<std::wstring> logsInStart{};
    std::vector<std::wstring> logsInStop{};
};

struct FakeLibrary;

// A plug-in object: lives from GetPlugin until release, like the library-global object of a
// real plug-in library.
class FakePlugin final : public qiro::ServicePlugin<qiro::Item> {
public:
    explicit FakePlugin(FakeLibrary& library) : library_(library) {}

    qiro::PluginInfo getInfo() override;
    bool start(qiro::Plugins* plugins) override;
    void stop() override;
    void release() override;
    std::wstring getName() override;
    qiro::PluginVersion getVersion() override { return {}; }
    void findAttributes(qiro::Search* search) const override;
    void findAttributes(qiro::Search* search) override;
    const qiro::Item* getRootItem() const override;
    qiro::Item* getRootItem() override;
    void selfTest(qiro::SelfTest*, qiro::Plugins*) override {}
    void resumeFromHibernate() override;
    void prepareHibernate(int phase) override;
    qiro::Item* getService() override;

private:
    FakeLibrary& library_;
    // Set in start from the MessageLog service lookup; null when that service is not there, which
    // makes logsInStart and logsInStop write nothing.
    messagelog::MessageLog* messageLog_ = nullptr;
};

struct FakeLibrary {
    FakePluginSpec spec;
    Journal* journal = nullptr;
    bool loads = true;
    bool exportsGetPlugin = true;
    bool getPluginGivesNothing = false;
    qiro::Item* root = nullptr;
    qiro::Item* service = nullptr;
    FakePlugin* object = nullptr;
    qiro::Plugin* fixedObject = nullptr; // given by GetPlugin instead of a FakePlugin
    // Raised by each FakeLoader::load and lowered by each free; objectsMade counts the FakePlugin
    // objects created for this library across all GetPlugin calls.
    int references = 0;
    int objectsMade = 0;

    void log(const std::string& line) { journal->push_back(line); }
    std::string name() const { return text(spec.name); }
};

inline qiro::PluginInfo FakePlugin::getInfo()
{
    qiro::PluginInfo info;
    for (const auto& entry : library_.spec.dependencies) info.dependencies.insert(entry);
    for (const auto& entry : library_.spec.extended) info.extendedPlugins.insert(entry);
    info.models = library_.spec.models;
    return info;
}

inline bool FakePlugin::start(qiro::Plugins* plugins)
{
    library_.log("start " + library_.name());
    // The lookup comes before the spec is consulted, so a plug-in started without a running
    // MessageLog still journals its start and keeps a null log.
    messageLog_ = qiro::getService<messagelog::MessageLog>(plugins, L"MessageLog");
    for (const std::wstring& entry : library_.spec.logsInStart) {
        if (messageLog_ != nullptr) messageLog_->log(16, library_.spec.name, entry);
    }
    if (library_.spec.startThrows) throw std::runtime_error("start failed hard");
    return library_.spec.startSucceeds;
}

inline void FakePlugin::stop()
{
    library_.log("stop " + library_.name());
    for (const std::wstring& entry : library_.spec.logsInStop) {
        if (messageLog_ != nullptr) messageLog_->log(16, library_.spec.name, entry);
    }
}

inline void FakePlugin::release()
{
    library_.log("release " + library_.name());
    FakeLibrary& library = library_;
    // Clearing the library's pointer before deleting lets the next GetPlugin create a fresh
    // object, keeps FakeLoader's destructor from deleting it a second time, and stops free from
    // reporting it as outliving the library.
    library.object = nullptr;
    delete this;
}

inline std::wstring FakePlugin::getName() { return library_.spec.name; }

inline void FakePlugin::findAttributes(qiro::Search* search) const
{
    library_.log("findAttributes const " + library_.name() + " at " + search->getComponent());
}

inline void FakePlugin::findAttributes(qiro::Search* search)
{
    library_.log("findAttributes " + library_.name() + " at " + search->getComponent());
}

inline const qiro::Item* FakePlugin::getRootItem() const { return library_.root; }
inline qiro::Item* FakePlugin::getRootItem() { return library_.root; }
inline void FakePlugin::resumeFromHibernate() { library_.log("resume " + library_.name()); }
inline void FakePlugin::prepareHibernate(int phase)
{
    library_.log("prepareHibernate " + library_.name() + " " + std::to_string(phase));
}
inline qiro::Item* FakePlugin::getService() { return library_.service; }

class FakeLoader final : public host::ModuleLoader {
public:
    explicit FakeLoader(Journal& journal) : journal_(journal) {}
    ~FakeLoader()
    {
        // Deletes only objects that were never released; released ones have already set object to
        // null, so nothing is deleted twice.
        for (auto& library : libraries_) delete library->object;
    }

    // Adds a library file at `path` holding the plug-in `spec`.
    FakeLibrary& add(const std::wstring& path, const FakePluginSpec& spec)
    {
        libraries_.push_back(std::make_unique<FakeLibrary>());
        FakeLibrary& library = *libraries_.back();
        library.spec = spec;
        library.journal = &journal_;
        // Stores the 1-based position, so a handle made from it is never zero and a null handle
        // can mean failure; adding the same path again points it at the newer library.
        paths_[path] = libraries_.size();
        return library;
    }
    FakeLibrary& library(const std::wstring& path) { return *libraries_.at(paths_.at(path) - 1); }

    host::ModuleHandle load(const std::wstring& path) override
    {
        const auto found = paths_.find(path);
        // Answers with a null handle for an unknown path or for a library whose loads flag is
        // false, and then leaves references unchanged.
        if (found == paths_.end() || !libraries_[found->second - 1]->loads) return nullptr;
        ++libraries_[found->second - 1]->references;
        // Example: the third library added gets handle value 3, and of turns it back into index 2.
        return reinterpret_cast<host::ModuleHandle>(found->second);
    }
    bool exportsGetPlugin(host::ModuleHandle module) override { return of(module).exportsGetPlugin; }
    void callGetPlugin(host::ModuleHandle module, qiro::Plugin** out) override
    {
        FakeLibrary& library = of(module);
        // A fixed object comes first, then a library set to give nothing, then one lazily made
        // FakePlugin that repeated calls share until it is released.
        if (library.fixedObject != nullptr) {
            *out = library.fixedObject;
            return;
        }
        if (library.getPluginGivesNothing) {
            *out = nullptr;
            return;
        }
        if (library.object == nullptr) {
            library.object = new FakePlugin(library);
            ++library.objectsMade;
        }
        *out = library.object;
    }
    void free(host::ModuleHandle module) override
    {
        FakeLibrary& library = of(module);
        // Each free journals a line; if the count reaches zero while a FakePlugin is still alive,
        // a second line shows that the library was freed before its object was released.
        --library.references;
        journal_.push_back("free " + library.name());
        // A real library would take its live object with it.
        if (library.references == 0 && library.object != nullptr) journal_.push_back("object outlived " + library.name());
    }

private:
    FakeLibrary& of(host::ModuleHandle module) { return *libraries_.at(reinterpret_cast<std::size_t>(module) - 1); }

    Journal& journal_;
    std::vector<std::unique_ptr<FakeLibrary>> libraries_;
    std::map<std::wstring, std::size_t> paths_;
};

// The "MessageLog" service: keeps every entry as "<source>: <text>".
class RecordingMessageLog final : public messagelog::MessageLog {
public:
    virtual ~RecordingMessageLog() = default;
    std::vector<std::string> entries;
    // The level argument is ignored; only the source and the text are kept.
    void log(const long&, const std::wstring& source, const std::wstring& entry) override
    {
        entries.push_back(text(source) + ": " + text(entry));
    }
};

// Writes every notification to the journal.
class RecordingSink final : public host::PluginsEventSink {
public:
    explicit RecordingSink(Journal& journal) : journal_(journal) {}
    void moduleLoading() override { journal_.push_back("sink moduleLoading"); }
    void moduleLoaded(const std::wstring& name, const qiro::PluginVersion&, HINSTANCE__*) override
    {
        journal_.push_back("sink moduleLoaded " + text(name));
    }
    void pluginStarting(const std::wstring& name) override { journal_.push_back("sink starting " + text(name)); }
    void pluginStartFinished(const std::wstring& name, const int& state) override
    {
        journal_.push_back("sink finished " + text(name) + " " + std::to_string(state));
    }
    void pluginStopping(const std::wstring& name) override { journal_.push_back("sink stopping " + text(name)); }
    void pluginStateChanged(const std::wstring& name, const int& state) override
    {
        journal_.push_back("sink changed " + text(name) + " " + std::to_string(state));
    }
    void allPluginsStarted() override { journal_.push_back("sink allPluginsStarted"); }

private:
    Journal& journal_;
};

// A plug-in manager over fake libraries in the folder "C:\qiro\bin_release".
struct FakeInstallation {
    // Declaration order matters: the journal comes before the loader and sink that hold references
    // to it, messageLog before the plug-in given its address, and plugins last so it is destroyed
    // first, while the environment and loader it uses still exist.
    Journal journal;
    FakeEnvironment environment;
    FakeLoader loader{journal};
    RecordingSink sink{journal};
    RecordingMessageLog messageLog; // served by the plug-in of addMessageLog
    qiro_test::ServingPlugin<messagelog::MessageLog> messageLogPlugin{L"MessageLog", &messageLog};
    std::unique_ptr<host::Plugins> plugins = std::make_unique<host::Plugins>(environment, loader);

    static std::wstring folder() { return L"C:\\qiro\\bin_release"; }
    // For example, pathOf(L"Echo") gives C:\qiro\bin_release\QiroEcho.dll, which is the folder
    // joined to the same file name that add puts into the listing.
    static std::wstring pathOf(const std::wstring& name) { return folder() + L"\\Qiro" + name + L".dll"; }

    FakeLibrary& add(const FakePluginSpec& spec)
    {
        // The listing entry and the loader entry use the same file name, so the file the
        // environment lists is the path that the loader knows.
        environment.folderListings[folder()].push_back(L"Qiro" + spec.name + L".dll");
        return loader.add(pathOf(spec.name), spec);
    }

    // QiroMessageLog.dll, whose plug-in serves `messageLog`.
    void addMessageLog() { add({L"MessageLog"}).fixedObject = &messageLogPlugin; }

    // init with the model, discovery and registration; the journal starts empty afterwards.
    void load(const std::wstring& model = L"Ky6")
    {
        plugins->init(L"C:\\qiro", 1, model, 2);
        plugins->findPluginModules(folder(), L"*.dll");
        // The sink is attached before loadPlugins, so whatever loadPlugins reports to it goes into
        // the journal, and the clear below then removes it with every earlier line.
        plugins->setEventSink(&sink);
        plugins->loadPlugins();
        journal.clear();
    }

    // The journal lines that begin with `prefix`, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> result;
        for (const auto& line : journal) {
            // rfind from position 0 can match only at the start, so this is a starts-with test; an
            // empty prefix returns every line.
            if (line.rfind(prefix, 0) == 0) result.push_back(line);
        }
        return result;
    }
};

} // namespace host_test

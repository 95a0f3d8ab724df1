/*
 * Runs the user-interface thread in one of two forms: the maintenance window or the start and
 * splash window. Each thread procedure calls reserveCrashHandlerStack, runs its body through
 * runGuarded and, for the body's whole life, keeps a whole-thread timer-callback filter on the
 * thread. Both forms build their window first. Only then do they make the context's event poster
 * the registry's sink, set the unnamed record event and the named start event, and pump messages
 * until the loop returns. RegistryCommands carries the maintenance window's requests to the main
 * thread. Actions go as posted thread messages. Questions run on the main thread and hand their
 * answers back through shared pointers.
 */
#include "UiThread.h"

#include "CommandLine.h"
#include "CrashStack.h"
#include "HostMessages.h"
#include "MainThreadCalls.h"
#include "Plugins.h"
#include "ProgramEntry.h"
#include "ThreadNaming.h"
#include "TimerCallbackFilter.h"
#include "Win32Handles.h"
#include "views/InfoWindow.h"
#include "views/MainFrame.h"
#include "views/MessageLoop.h"

#include <functional>
#include <map>
#include <memory>

namespace host {

namespace {

// The registry's states are copied into a map that the lambda captures by value, so the state
// lookup owns its data and answers 0 for names it never saw. The facts then get the dependants,
// the named plug-in's info when getPlugin finds it, and the info of every name getPlugin returns a
// plug-in for. An exception from getInfo stops the filling part-way, and the caller catches it.
void collectDependencyFacts(Plugins& registry, const std::wstring& name, DependencyFacts& facts)
{
    std::map<std::wstring, int> states;
    // A name listed twice keeps the last state given for it.
    for (const auto& [registered, state] : registry.pluginStates()) states[registered] = state;
    facts.state = [states](const std::wstring& other) {
        const auto found = states.find(other);
        return found == states.end() ? 0 : found->second;
    };
    facts.directDependants = registry.getDirectDependants(name);
    facts.indirectDependants = registry.getIndirectDependants(name);
    if (qiro::Plugin* plugin = registry.getPlugin(name)) facts.info = plugin->getInfo();
    for (const std::wstring& other : registry.getPluginNames()) {
        if (qiro::Plugin* started = registry.getPlugin(other)) facts.startedPlugins.emplace_back(other, started->getInfo());
    }
}

// The maintenance window's requests: thread messages to the main thread, except loading a
// file, which the registry itself runs on the main thread while this thread keeps pumping.
// Questions about the registry are answered on the main thread too: typed commands may change
// it there at any time, and it has no lock.
class RegistryCommands final : public PluginCommands {
public:
    RegistryCommands(Plugins& registry, DWORD mainThreadId) : registry_(registry), mainThreadId_(mainThreadId) {}

    bool isStarted(const std::wstring& name) override
    {
        // The lambda holds its own share of the bool, so the storage it writes stays alive for as
        // long as any copy of the work exists.
        auto started = std::make_shared<bool>(false);
        Plugins& registry = registry_;
        // The name is captured by copy, so the work does not depend on the caller's string; the
        // registry is captured by reference, just as the member refers to it.
        askMainThread([started, name, &registry] { *started = registry.getPlugin(name) != nullptr; });
        return *started;
    }
    void runSelfTest(const std::wstring& name) override { postName(MessageSelfTestOne, name); }
    void runAllSelfTests() override { PostThreadMessageW(mainThreadId_, MessageSelfTestAll, 0, 0); }
    void unloadPlugin(const std::wstring& name) override { postName(MessageUnloadPlugin, name); }
    void reloadPlugins() override { PostThreadMessageW(mainThreadId_, MessageReloadPlugins, 0, 0); }
    void toggleEmulation() override { PostThreadMessageW(mainThreadId_, MessageToggleEmulation, 0, 0); }
    // Called directly: by the class note, the registry itself runs the load on the main thread
    // while this thread keeps pumping.
    void loadPlugin(const std::wstring& path) override { registry_.loadPlugin(path); }

    DependencyFacts dependencyFacts(const std::wstring& name) override
    {
        auto facts = std::make_shared<DependencyFacts>();
        Plugins& registry = registry_;
        const auto collect = [facts, name, &registry] {
            try {
                collectDependencyFacts(registry, name, *facts);
            } catch (...) {
                // A plug-in failing in getInfo leaves the rows read so far.
            }
        };
        askMainThread(collect);
        // The caller gets a copy; with no runner, the facts were collected here on this thread.
        return *facts;
    }

private:
    // Runs the work where the plug-ins live; this thread keeps pumping while it waits.
    void askMainThread(const std::function<void()>& work)
    {
        // With no runner, the work runs at once on the calling thread.
        if (MainThreadRunner* runner = registry_.mainThreadRunner()) {
            runner->runOnMainThread(work);
        } else {
            work();
        }
    }

    void postName(UINT message, const std::wstring& name)
    {
        // A thread message carries only two integers, so the name goes into a table and the
        // message carries its key, which the main thread uses to take the name back. When posting
        // fails, the entry is taken here so it does not stay in the table.
        const std::uintptr_t key = pluginNameRequests().add(name);
        if (!PostThreadMessageW(mainThreadId_, message, key, 0)) pluginNameRequests().take(key);
    }

    Plugins& registry_;
    DWORD mainThreadId_;
};

// The window is the registry's sink: recorded for the main thread, then told by name.
void signalStartPlugins(UiThreadContext& context)
{
    // The unnamed event is set first and regardless. If the named event cannot be opened,
    // OpenEventW returns nullptr and only that step is skipped.
    SetEvent(context.windowIsSink.get());
    KernelHandle started(OpenEventW(EVENT_MODIFY_STATE, FALSE, startPluginsEventName));
    if (started) SetEvent(started.get());
}

int runPluginsWindow(UiThreadContext& context)
{
    nameCurrentThread(L"StartQiro");
    Plugins& registry = *context.registry;
    RegistryCommands commands(registry, context.mainThreadId);
    MainFrame::Options options;
    options.mainDirectory = registry.getSetting(L"MainDirectory");
    options.productInfo = registry.getProductInfo();
    options.hostVersion = qiro::ModuleVersion(nullptr);
    options.mainThreadId = context.mainThreadId;
    options.snapshotPath = context.snapshotPath;
    MainFrame frame(std::move(options), commands, systemPrompts(), context.events);
    // When the window cannot be made, the thread ends with 0 before it becomes the sink or
    // signals, so neither start event is set.
    if (!frame.create(SW_SHOWDEFAULT)) return 0;

    // The sink is set only once the window exists, so every notification has a window to be posted
    // to.
    registry.setEventSink(&context.events);
    signalStartPlugins(context);
    const int result = runMessageLoop(&frame);
    frame.destroy();
    return result;
}

int runSplash(UiThreadContext& context)
{
    nameCurrentThread(L"StartQiro");
    Plugins& registry = *context.registry;
    const qiro::ProductInfo info = registry.getProductInfo();
    // Normal mode shows the start window and every other mode the splash. Hibernate mode's text
    // reads "Installing ..."; the other modes show the product's private build string.
    const InfoKind kind = context.hostMode == ModeNormal ? InfoStartWindow : InfoSplash;
    std::wstring text = context.hostMode == ModeHibernate ? L"Installing ..." : info.privateBuild;
    InfoWindow window(nullptr, kind, info, std::move(text));
    if (window.handle() == nullptr) return 0;
    // The total is the number of entries in the registry's module table.
    window.setTotal(static_cast<int>(registry.moduleTable().size()));
    window.receiveEvents(context.events);

    registry.setEventSink(&context.events);
    signalStartPlugins(context);
    const int result = runMessageLoop(nullptr); // no accelerators, nothing to bring up to date
    // The poster loses its window before the window is destroyed, so later notifications from the
    // main thread are not posted to it.
    context.events.setWindow(nullptr);
    window.destroy();
    return result;
}

DWORD runGuardedWindow(void* parameter, bool pluginsWindow)
{
    reserveCrashHandlerStack();
    auto& context = *static_cast<UiThreadContext*>(parameter);
    // The filter is made inside the guarded body on this thread, so it hooks this thread and is
    // unhooked when the body returns or throws. runGuarded's result becomes the thread's exit
    // code.
    return static_cast<DWORD>(runGuarded(*context.systemLog, [&] {
        const TimerCallbackFilter timerCallbacks(TimerCallbackFilter::Scope::WholeThread);
        return pluginsWindow ? runPluginsWindow(context) : runSplash(context);
    }));
}

} // namespace

DWORD WINAPI PluginsWindowUiThread(void* context) noexcept { return runGuardedWindow(context, true); }

DWORD WINAPI SplashUiThread(void* context) noexcept { return runGuardedWindow(context, false); }

} // namespace host

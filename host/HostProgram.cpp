#include "HostProgram.h"

#include "CommandLine.h"
#include "KeyboardHook.h"
#include "MainThreadCalls.h"
#include "MainThreadLoop.h"
#include "PluginCall.h"
#include "Plugins.h"
#include "PowerMessageWindow.h"
#include "TimerCallbackFilter.h"
#include "UiThread.h"
#include "Win32Handles.h"
#include "Win32Platform.h"
#include "messagelog/MessageLog.h"

#include <exception>
#include <memory>

namespace host {

namespace {

std::wstring programFolder()
{
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    const std::size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

std::wstring environmentVariable(const wchar_t* name)
{
    wchar_t value[MAX_PATH + 1] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    if (length == 0 || length > MAX_PATH) return std::wstring();
    return std::wstring(value, length);
}

void createHibernateMarker()
{
    // An existing marker is left unchanged.
    FileHandle marker(CreateFileW(L"d:\\HormUpdateInProgress.exists", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Destroys the registry (freeing the plug-in libraries) when Run ends normally. When a failure
// is on its way to the program's entry, plug-ins may still run: their libraries stay loaded
// until the process ends.
struct RegistryLifetime {
    HostServices& services;
    int uncaughtAtStart = std::uncaught_exceptions();
    ~RegistryLifetime()
    {
        services.hibernate.releaseTimerAccuracy();
        if (std::uncaught_exceptions() == uncaughtAtStart) Plugins::destroy();
    }
};

// Waits until the user-interface thread's window is the registry's sink (true) or that thread
// has ended without one (false). "StartPluginsNow" is shared by name with every process of the
// session: a set from elsewhere wakes this thread but is not trusted, and a set taken by another
// waiter does not keep it waiting, since the thread's own record decides. Without the event
// (another program holds its name) the record is all there is to wait for.
bool waitForWindowAsSink(HANDLE startEvent, HANDLE windowIsSink, HANDLE uiThread)
{
    if (startEvent == nullptr) {
        const HANDLE recordOrEnd[] = {windowIsSink, uiThread};
        return WaitForMultipleObjects(2, recordOrEnd, FALSE, INFINITE) == WAIT_OBJECT_0;
    }
    const HANDLE waitFor[] = {startEvent, windowIsSink, uiThread};
    for (;;) {
        const DWORD woken = WaitForMultipleObjects(3, waitFor, FALSE, INFINITE);
        if (woken == WAIT_OBJECT_0 + 1) return true;
        if (woken != WAIT_OBJECT_0) return false;
        if (WaitForSingleObject(windowIsSink, 0) == WAIT_OBJECT_0) return true;
        // Set by someone else: an event made elsewhere may reset by hand only.
        ResetEvent(startEvent);
    }
}

// What is said when "StartPluginsNow" cannot be made.
std::wstring startEventFailure(DWORD error)
{
    return L"Could not create the event \"" + std::wstring(startPluginsEventName) + L"\", error " +
           std::to_wstring(error) + L"; the plug-ins are started without it";
}

// One line in the message log, when the "MessageLog" plug-in has started.
void writeMessageLog(Plugins& registry, const std::wstring& text)
{
    Win32Environment environment;
    callPlugin(environment, L"MessageLog", L"log", [&] {
        if (auto* log = qiro::getService<messagelog::MessageLog>(&registry, L"MessageLog"))
            log->log(2, L"StartQiro", text);
    });
}

int runPlugins(Plugins& registry, HostServices& services, const CommandLine& commandLine, const std::wstring& folder,
               const std::wstring& pattern)
{
    const DWORD mainThreadId = GetCurrentThreadId();
    // Plug-ins run on this thread and may own timers with callbacks; the program's windows
    // own none.
    const TimerCallbackFilter timerCallbacks(TimerCallbackFilter::Scope::ProgramWindows);
    registry.findPluginModules(folder, pattern);

    // The start goes by the user-interface thread's record; the named event only tells other
    // programs. When the name is held by an object of another kind, the start goes on without
    // it, said at once on the debugger output and in the message log once that has started.
    KernelHandle startEvent(CreateEventW(nullptr, FALSE, FALSE, startPluginsEventName));
    std::wstring startEventProblem;
    if (!startEvent) {
        startEventProblem = startEventFailure(GetLastError());
        Win32Environment().debugOutput(startEventProblem + L"\n");
    }

    UiThreadContext context;
    if (!context.windowIsSink) return 1;
    context.registry = &registry;
    context.hostMode = commandLine.hostMode;
    context.mainThreadId = mainThreadId;
    context.snapshotPath = environmentVariable(demoSnapshotVariable);
    context.systemLog = &services.systemLog;
    DWORD uiThreadId = 0;
    KernelHandle uiThread(CreateThread(nullptr, 0,
                                       commandLine.hostMode == ModePluginsWindow ? PluginsWindowUiThread : SplashUiThread,
                                       &context, 0, &uiThreadId));
    if (!uiThread) return 1;

    if (!waitForWindowAsSink(startEvent.get(), context.windowIsSink.get(), uiThread.get())) {
        WaitForSingleObject(uiThread.get(), INFINITE);
        DWORD exitCode = 0;
        GetExitCodeThread(uiThread.get(), &exitCode);
        return static_cast<int>(exitCode);
    }

    MainThreadCalls calls(mainThreadId);
    registry.setMainThreadRunner(&calls);
    struct StopPlugins {
        Plugins& registry;
        HANDLE uiThread;
        DWORD uiThreadId;
        ~StopPlugins()
        {
            // Also when a plug-in's call failed: the window goes first, then the plug-ins stop.
            PostThreadMessageW(uiThreadId, WM_QUIT, 1, 0);
            WaitForSingleObject(uiThread, 10000);
            registry.setMainThreadRunner(nullptr);
            registry.setEventSink(nullptr);
        }
    } stopPlugins{registry, uiThread.get(), uiThreadId};

    registry.loadPlugins();
    registry.startAllPlugins();
    if (!startEventProblem.empty()) writeMessageLog(registry, startEventProblem);

    int exitCode = 0;
    {
        KeyboardHook hook(registry.getSetting(L"MainDirectory"), mainThreadId);
        PowerMessageWindow powerWindow(mainThreadId);
        if (commandLine.hostMode == ModeHibernate) services.hibernate.attach();
        mainThreadLoop(registry, services, calls, uiThread.get(), uiThreadId);
        if (commandLine.hostMode == ModeHibernate) services.hibernate.detach();
    }
    registry.setEventSink(nullptr);
    registry.stopAllPlugins();
    registry.clear();
    DWORD uiExitCode = 0;
    GetExitCodeThread(uiThread.get(), &uiExitCode);
    exitCode = static_cast<int>(uiExitCode);
    return exitCode;
}

} // namespace

int Run(HostServices& services)
{
    // The main thread's queue exists before anything can post to it.
    MSG peek;
    PeekMessageW(&peek, nullptr, WM_USER, WM_USER, PM_NOREMOVE);

    const CommandLine commandLine = parseCommandLine(GetCommandLineW());
    if (commandLine.hibernateSwitch) createHibernateMarker();
    if (!environmentVariable(demoSnapshotVariable).empty()) Win32Environment::setEchoToStandardOutput(true);

    const std::wstring folder = programFolder();
    Plugins& registry = *Plugins::instance();
    RegistryLifetime lifetime{services};
    services.hibernate.setRegistry(&registry);
    services.hibernate.setTimerAccuracy();

    if (commandLine.hostMode == ModeNormal) registry.setSetting(L"DSPCapacityLevel", commandLine.dspCapacityLevel);
    registry.init(folder, GetCurrentThreadId(), commandLine.modelWord, startModeFor(commandLine.hostMode));
    services.systemLog.setModel(registry.model());
    if (commandLine.hostMode == ModeNormal) services.systemLog.setFolders(registry.getSetting(L"DataDirectory"));

    const std::wstring pluginFolder = folder + L"\\bin_release";
    const bool releaseFolder = directoryExists(pluginFolder);
    if (commandLine.hostMode > ModeHibernate) return 0;
    return runPlugins(registry, services, commandLine, releaseFolder ? pluginFolder : folder,
                      releaseFolder ? L"*.dll" : L"*.plugin");
}

} // namespace host

// The program entry of StartQiro.

#include "CallbackBoundary.h"
#include "CrashStack.h"
#include "HormMgr.h"
#include "HostProgram.h"
#include "HostServices.h"
#include "KeyboardHandler.h"
#include "ProgramEntry.h"
#include "SystemLog.h"
#include "ThreadNaming.h"
#include "TypedCommands.h"
#include "views/SelfTestView.h"
#include "Win32Handles.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Everything the guards use (system log, callback target, keyboard, services) is built before
    // the outer guard and lives until wWinMain returns.
    host::reserveCrashHandlerStack();
    host::SelfTestWindow selfTestWindow;
    host::log::SystemLog& systemLog = host::log::programSystemLog();
    // An exception at any callback is reported there and ends the program through this thread.
    const host::CallbackFailureTarget callbackFailures(systemLog, GetCurrentThreadId());
    // Every released key also feeds the typed maintenance commands.
    host::commands::TypedCommands& typedCommands = host::commands::programTypedCommands(systemLog);
    host::TimerQueueRepeatTimers repeatTimers(GetCurrentThreadId());
    host::KeyboardHandler keyboard(repeatTimers, [&typedCommands](qiro::Plugins* registry, unsigned virtualKey) {
        typedCommands.keyReleased(registry, virtualKey);
    });
    host::HostServices services{systemLog, host::power::HormMgr::instance(), keyboard, selfTestWindow};
    const int exitCode = host::runGuarded(services.systemLog, [&] {
        host::nameCurrentThread(L"QiroMain");
        services.systemLog.setVersion(qiro::ModuleVersion(nullptr));
        services.systemLog.installTopLevelFilter();

        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // CoUninitialize is called only when CoInitializeEx succeeded, S_FALSE included. It runs
        // as the lambda leaves, after the inner guard has returned.
        struct ComApartment {
            bool joined;
            ~ComApartment()
            {
                if (joined) CoUninitialize();
            }
        } apartment{SUCCEEDED(com)};

        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_COOL_CLASSES};
        InitCommonControlsEx(&controls);
        // The rich edit library is held for as long as Run runs.
        const host::Library richEdit(LoadLibraryW(L"Riched20.dll"));

        // The inner guard reports a failure of Run while COM and the loaded library are still in
        // place. The outer guard covers the setup above.
        return host::runGuarded(services.systemLog, [&] { return host::Run(services); });
    });
    // No sample is taken while the process ends.
    systemLog.stopSampling();
    // This is crashExitCode when either guard caught an exception, and Run's result otherwise.
    return exitCode;
}

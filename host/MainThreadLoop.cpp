#include "MainThreadLoop.h"

#include "HostMessages.h"
#include "Plugins.h"

namespace host {

namespace {

void handleMessage(const MSG& message, Plugins& registry, HostServices& services, MainThreadCalls& calls,
                   DWORD uiThreadId)
{
    switch (message.message) {
    case WM_QUIT:
        PostThreadMessageW(uiThreadId, WM_QUIT, message.wParam, message.lParam);
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        services.keyboard.handleKey(&registry, message.message, message.wParam, message.lParam);
        break;
    case MessageSelfTestOne: {
        const std::optional<std::wstring> name = pluginNameRequests().take(message.wParam);
        if (name) {
            services.selfTestWindow.close();
            services.selfTestWindow.open(&registry, *name);
        }
        break;
    }
    case MessageSelfTestAll:
        services.selfTestWindow.close();
        services.selfTestWindow.open(&registry, std::wstring());
        break;
    case MessageUnloadPlugin: {
        const std::optional<std::wstring> name = pluginNameRequests().take(message.wParam);
        if (name) registry.unloadPlugin(*name);
        break;
    }
    case MessageReloadPlugins:
        pluginNameRequests().take(message.wParam); // the name is not used
        registry.reloadPlugins();
        break;
    case MessageToggleEmulation:
        services.keyboard.toggleEmulation(&registry);
        break;
    case MessagePowerBroadcast:
        services.systemLog.resetStartTime();
        services.hibernate.powerEvent(message.wParam);
        break;
    case MessagePrepareHibernate:
        services.hibernate.prepare(message.wParam);
        break;
    case MessageStartHibernate:
        services.hibernate.startHibernate();
        break;
    case MessageKeyRepeat:
        services.keyboard.repeatKey(message.wParam, message.lParam);
        break;
    case MessageSystemLogDump:
        services.systemLog.writeSystemLogDump();
        break;
    case MessageMainThreadCall:
        calls.runRequest(message.wParam);
        break;
    default:
        break;
    }
}

} // namespace

void mainThreadLoop(Plugins& registry, HostServices& services, MainThreadCalls& calls, HANDLE uiThread,
                    DWORD uiThreadId)
{
    struct EndOfLoop {
        HostServices& services;
        MainThreadCalls& calls;
        ~EndOfLoop()
        {
            calls.close();
            services.selfTestWindow.close();
            services.keyboard.endLoop();
        }
    } end{services, calls};

    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Requests and hook keys come as thread messages; a message for a window (the
            // self-test window's keys and its controls' own WM_USER messages) is only that window's.
            if (message.hwnd == nullptr) handleMessage(message, registry, services, calls, uiThreadId);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Messages sent from other threads wake the loop too: a sender to a window of this
        // thread (the power window) must not wait until some posted message arrives.
        const DWORD woken = MsgWaitForMultipleObjects(1, &uiThread, FALSE, INFINITE, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return;
    }
}

} // namespace host

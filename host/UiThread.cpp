#include "UiThread.h"

#include "CommandLine.h"
#include "Plugins.h"
#include "ProgramEntry.h"
#include "ThreadNaming.h"
#include "Win32Handles.h"
#include "views/PluginStatesWindow.h"

namespace host {

namespace {

std::wstring versionText(const qiro::ProductInfo& info)
{
    std::wstring text;
    for (int i = 0; i < 4; ++i) text += (i == 0 ? L"" : L".") + std::to_wstring(info.productVersion[i]);
    return text;
}

int runWindow(UiThreadContext& context, bool pluginsWindow)
{
    nameCurrentThread(L"StartQiro");
    Plugins& registry = *context.registry;
    const qiro::ProductInfo info = registry.getProductInfo();

    PluginStatesWindow::Options options;
    options.mainThreadId = context.mainThreadId;
    options.snapshotPath = context.snapshotPath;
    if (pluginsWindow) {
        options.title = L"Qiro plug-ins";
        options.heading = L"Console " + info.model + L", version " + versionText(info) + L", plug-ins window";
    } else {
        options.title = L"Qiro";
        options.heading = context.hostMode == ModeHibernate ? L"Installing ..." : info.privateBuild;
        if (options.heading.empty()) options.heading = L"Console " + info.model + L", version " + versionText(info);
    }
    context.window = std::make_unique<PluginStatesWindow>(options, *context.systemLog);
    PluginStatesWindow& window = *context.window;
    if (!window.create(SW_SHOWDEFAULT)) return 0;

    registry.setEventSink(&window);
    {
        KernelHandle started(OpenEventW(EVENT_MODIFY_STATE, FALSE, startPluginsEventName));
        if (started) SetEvent(started.get());
    }

    MSG message;
    int result = 0;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            result = static_cast<int>(message.wParam);
            break;
        }
        if (got == -1) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    registry.setEventSink(nullptr);
    window.destroy();
    return result;
}

DWORD runGuardedWindow(void* parameter, bool pluginsWindow)
{
    auto& context = *static_cast<UiThreadContext*>(parameter);
    return static_cast<DWORD>(runGuarded(*context.systemLog, [&] { return runWindow(context, pluginsWindow); }));
}

} // namespace

DWORD WINAPI PluginsWindowUiThread(void* context) noexcept { return runGuardedWindow(context, true); }

DWORD WINAPI SplashUiThread(void* context) noexcept { return runGuardedWindow(context, false); }

} // namespace host

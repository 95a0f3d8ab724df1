#pragma once

// The maintenance window of the plug-ins window mode: a rebar with the menu as a command bar
// and a band with the installation folder, the plug-in list, a status bar and an icon in the
// notification area. It lives on the user-interface thread; requests about plug-ins leave
// through PluginCommands. Its thread's loop gives it every message first (accelerators) and
// tells it when the queue is empty (menu states).

#include "CommandBar.h"
#include "CommandStates.h"
#include "MessageLoop.h"
#include "PluginEventPoster.h"
#include "PluginsView.h"
#include "PostedPointerFilter.h"
#include "ViewHandles.h"
#include "ViewServices.h"
#include "WindowTimers.h"
#include "qiro/ModuleVersion.h"
#include "qiro/PluginRecords.h"

#include <windows.h>

#include <memory>
#include <string>

namespace host {

// "<model> - <special build>", and " (<private build>)" when there is one.
std::wstring frameTitle(const std::wstring& model, const qiro::ModuleVersion& hostVersion);

class MainFrame final : public MessageLoopHooks {
public:
    struct Options {
        std::wstring mainDirectory;
        qiro::ProductInfo productInfo;
        qiro::ModuleVersion hostVersion;
        DWORD mainThreadId = 0;
        // When set: once every plug-in has started, the window is saved here as a bitmap,
        // the states are written to the standard output and the program is asked to end.
        std::wstring snapshotPath;
        // Where the window's icon goes; the taskbar's when none.
        NotificationArea* notificationArea = nullptr;
    };

    MainFrame(Options options, PluginCommands& commands, UserPrompts& prompts, PluginEventPoster& events);
    ~MainFrame();
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    bool create(int showCommand);
    void destroy();
    HWND handle() const { return frame_.get(); }
    HWND folderField() const { return folderField_; }
    HWND statusBar() const { return statusBar_; }
    HWND rebar() const { return rebar_; }
    const CommandBar& commandBar() const { return commandBar_; }
    CommandBar& commandBar() { return commandBar_; }
    const PluginsView& pluginsView() const { return view_; }
    PluginsView& pluginsView() { return view_; }

    // Accelerator table 128, then the list (which filters nothing).
    bool preTranslateMessage(MSG& message) override;
    // The command bar's items follow the states of the commands.
    void onIdle() override;

    static constexpr UINT notifyIconMessage = WM_APP + 1;
    static constexpr UINT notifyIconId = 1;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void createChildren(HWND window);
    void layout();
    void command(UINT id);
    void notifyIcon(LPARAM mouseMessage);
    NotificationArea& notificationArea() const;
    void toggleToolbar();
    void toggleStatusBar();
    void showAbout();
    void finishDemoRun();

    // The frame reads notifications and owner-drawing records: none may come posted.
    PostedPointerFilter postedPointers_;
    Options options_;
    PluginCommands& commands_;
    UserPrompts& prompts_;
    PluginEventPoster& events_;
    PluginsView view_;
    CommandStates commandStates_;
    CommandBar commandBar_;
    Window frame_;
    HWND rebar_ = nullptr;
    HWND folderField_ = nullptr;
    HWND statusBar_ = nullptr;
    GdiObject folderFont_;
    HACCEL accelerators_ = nullptr; // from the resources: freed with the program
    bool toolbarShown_ = true;
    bool notifyIconAdded_ = false;
    // The demo run's two one-shot timers, while they run.
    WindowTimers timers_;
};

} // namespace host

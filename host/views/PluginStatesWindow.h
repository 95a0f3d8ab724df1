#pragma once

// The plain window of the user-interface thread until the maintenance and splash windows
// exist: it receives the plug-in manager's notifications and lists every plug-in with its
// state. Notifications arrive on the main thread; they only update the list under a lock and
// post a message, so all window work stays on the window's own thread.

#include "HostServices.h"
#include "PluginsEventSink.h"
#include "Win32Handles.h"

#include <mutex>
#include <string>
#include <vector>

namespace host {

class PluginStatesWindow final : public PluginsEventSink {
public:
    struct Options {
        std::wstring title;
        std::wstring heading;        // product, model and mode, or the splash text
        DWORD mainThreadId = 0;
        // When set: once all plug-ins are started, the window is saved here as a bitmap, the
        // states are written to the standard output and the program is asked to end with 0.
        std::wstring snapshotPath;
    };

    PluginStatesWindow(Options options, SystemLogService& systemLog);
    PluginStatesWindow(const PluginStatesWindow&) = delete;
    PluginStatesWindow& operator=(const PluginStatesWindow&) = delete;

    // Creates and shows the window on the calling thread; false when that fails.
    bool create(int showCommand);
    void destroy() { window_.reset(); }

    void moduleLoading() override {}
    void moduleLoaded(const std::wstring& name, const qiro::PluginVersion& version, HINSTANCE__* module) override;
    void pluginStarting(const std::wstring& name) override;
    void pluginStartFinished(const std::wstring& name, const int& state) override;
    void pluginStopping(const std::wstring& name) override;
    void pluginStateChanged(const std::wstring& name, const int& state) override;
    void allPluginsStarted() override;

private:
    struct Row {
        std::wstring name;
        int state;
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void setState(const std::wstring& name, int state);
    void postToWindow(UINT message);
    std::vector<Row> rows();
    void paint(HDC dc, const RECT& area);
    bool saveSnapshot(const std::wstring& path);
    void finishDemoRun();

    Options options_;
    SystemLogService& systemLog_;
    std::mutex mutex_;
    std::vector<Row> rows_;
    HWND handle_ = nullptr; // read by notifications on the main thread
    Window window_;
};

} // namespace host

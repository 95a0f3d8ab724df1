#pragma once

// The registry's event sink for the user-interface thread's window. It lives as long as the
// plug-in manager may call it (owned by the main thread); the window sets its handle when it
// exists and clears it before it goes. Each notification becomes a PluginEvent queued here,
// under the lock, and the window is only told to look at the queue: a window message never
// carries a pointer, since any program of the same logon session can post any number to a
// top-level window. A message that finds the queue empty does nothing.

#include "PluginListModel.h"
#include "PluginsEventSink.h"

#include <windows.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

namespace host {

// The messages that tell the window to look at the queue (wParam and lParam 0); the number
// says which notification was queued, but the queue alone is trusted.
enum PluginEventMessage : UINT {
    MessageModuleLoaded = WM_USER + 1,
    MessagePluginState = WM_USER + 2, // pluginStarting and pluginStateChanged
    MessageStartFinished = WM_USER + 3,
    MessagePluginStopping = WM_USER + 5,
    MessageAllStarted = WM_USER + 6,
};

bool isPluginEventMessage(UINT message);

class PluginEventPoster final : public PluginsEventSink {
public:
    // Events still queued for an earlier window are dropped.
    void setWindow(HWND window);
    // Every event queued for `window`, oldest first; nothing when it is not the window set.
    std::vector<PluginEvent> takeEvents(HWND window);
    // Whether allPluginsStarted has been seen.
    bool allStarted() const { return allStarted_; }

    void moduleLoading() override {}
    void moduleLoaded(const std::wstring& name, const qiro::PluginVersion& version, HINSTANCE__* module) override;
    void pluginStarting(const std::wstring& name) override;
    void pluginStartFinished(const std::wstring& name, const int& state) override;
    void pluginStopping(const std::wstring& name) override;
    void pluginStateChanged(const std::wstring& name, const int& state) override;
    void allPluginsStarted() override;

private:
    // Called with the lock held.
    void post(UINT message, PluginEvent event);

    std::mutex mutex_;
    HWND window_ = nullptr;
    std::deque<PluginEvent> queue_;
    StartTiming timing_;
    std::atomic<bool> allStarted_{false};
};

} // namespace host

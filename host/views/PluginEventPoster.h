#pragma once

// The registry's event sink for the user-interface thread's window. It lives as long as the
// plug-in manager may call it (owned by the main thread); the window sets its handle when it
// exists and clears it before it goes. Each notification becomes a PluginEvent posted to the
// window, which owns it from then on; a notification whose post fails is freed at once.

#include "PluginListModel.h"
#include "PluginsEventSink.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace host {

// The messages the window receives; wParam carries the PluginEvent.
enum PluginEventMessage : UINT {
    MessageModuleLoaded = WM_USER + 1,
    MessagePluginState = WM_USER + 2, // pluginStarting and pluginStateChanged
    MessageStartFinished = WM_USER + 3,
    MessagePluginStopping = WM_USER + 5,
    MessageAllStarted = WM_USER + 6,
};

bool isPluginEventMessage(UINT message);
// Takes the event a message carries (null for other messages).
std::unique_ptr<PluginEvent> takePluginEvent(UINT message, WPARAM wParam);
// Frees the events still queued for a window that is going.
void discardPluginEvents(HWND window);

class PluginEventPoster final : public PluginsEventSink {
public:
    void setWindow(HWND window);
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
    void post(UINT message, std::unique_ptr<PluginEvent> event);

    // Held while posting, so the window cannot be cleared between reading and posting.
    std::mutex mutex_;
    HWND window_ = nullptr;
    StartTiming timing_;
    std::atomic<bool> allStarted_{false};
};

} // namespace host

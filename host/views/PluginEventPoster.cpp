#include "PluginEventPoster.h"

namespace host {

bool isPluginEventMessage(UINT message)
{
    return message == MessageModuleLoaded || message == MessagePluginState || message == MessageStartFinished ||
           message == MessagePluginStopping || message == MessageAllStarted;
}

std::unique_ptr<PluginEvent> takePluginEvent(UINT message, WPARAM wParam)
{
    if (!isPluginEventMessage(message)) return nullptr;
    return std::unique_ptr<PluginEvent>(reinterpret_cast<PluginEvent*>(wParam));
}

void discardPluginEvents(HWND window)
{
    MSG message;
    while (PeekMessageW(&message, window, MessageModuleLoaded, MessageAllStarted, PM_REMOVE))
        takePluginEvent(message.message, message.wParam);
}

void PluginEventPoster::setWindow(HWND window)
{
    std::lock_guard<std::mutex> lock(mutex_);
    window_ = window;
}

void PluginEventPoster::post(UINT message, std::unique_ptr<PluginEvent> event)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (window_ == nullptr) return;
    if (PostMessageW(window_, message, reinterpret_cast<WPARAM>(event.get()), 0)) event.release();
}

void PluginEventPoster::moduleLoaded(const std::wstring& name, const qiro::PluginVersion& version, HINSTANCE__* module)
{
    auto event = std::make_unique<PluginEvent>();
    event->kind = PluginEvent::ModuleLoaded;
    event->name = name;
    event->version = version;
    event->module = reinterpret_cast<std::uintptr_t>(module);
    post(MessageModuleLoaded, std::move(event));
}

void PluginEventPoster::pluginStarting(const std::wstring& name)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        timing_.starting(name, GetTickCount64());
    }
    auto event = std::make_unique<PluginEvent>();
    event->kind = PluginEvent::Starting;
    event->name = name;
    event->state = 1;
    post(MessagePluginState, std::move(event));
}

void PluginEventPoster::pluginStartFinished(const std::wstring& name, const int& state)
{
    auto event = std::make_unique<PluginEvent>();
    event->kind = PluginEvent::StartFinished;
    event->name = name;
    event->state = state;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const StartTiming::Finished finished = timing_.finished(name, GetTickCount64());
        event->milliseconds = finished.milliseconds;
        event->loadOrder = finished.loadOrder;
    }
    post(MessageStartFinished, std::move(event));
}

void PluginEventPoster::pluginStopping(const std::wstring& name)
{
    auto event = std::make_unique<PluginEvent>();
    event->kind = PluginEvent::Stopping;
    event->name = name;
    event->state = 7;
    post(MessagePluginStopping, std::move(event));
}

void PluginEventPoster::pluginStateChanged(const std::wstring& name, const int& state)
{
    auto event = std::make_unique<PluginEvent>();
    event->kind = PluginEvent::StateChanged;
    event->name = name;
    event->state = state;
    post(MessagePluginState, std::move(event));
}

void PluginEventPoster::allPluginsStarted()
{
    allStarted_ = true;
    auto event = std::make_unique<PluginEvent>();
    event->kind = PluginEvent::AllStarted;
    post(MessageAllStarted, std::move(event));
}

} // namespace host

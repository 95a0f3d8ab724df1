#include "PluginEventPoster.h"

#include "PluginState.h"

namespace host {

namespace {

std::unique_ptr<PluginEvent> makeEvent(PluginEvent::Kind kind, const std::wstring& name = {}, int state = 0)
{
    auto event = std::make_unique<PluginEvent>();
    event->kind = kind;
    event->name = name;
    event->state = state;
    return event;
}

} // namespace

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
    auto event = makeEvent(PluginEvent::ModuleLoaded, name);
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
    post(MessagePluginState, makeEvent(PluginEvent::Starting, name, StateStarting));
}

void PluginEventPoster::pluginStartFinished(const std::wstring& name, const int& state)
{
    auto event = makeEvent(PluginEvent::StartFinished, name, state);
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
    post(MessagePluginStopping, makeEvent(PluginEvent::Stopping, name, StateStopping));
}

void PluginEventPoster::pluginStateChanged(const std::wstring& name, const int& state)
{
    post(MessagePluginState, makeEvent(PluginEvent::StateChanged, name, state));
}

void PluginEventPoster::allPluginsStarted()
{
    allStarted_ = true;
    post(MessageAllStarted, makeEvent(PluginEvent::AllStarted));
}

} // namespace host

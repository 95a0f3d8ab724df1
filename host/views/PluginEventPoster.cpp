/*
 * Turns registry notifications, which can arrive on other threads, into PluginEvents queued under
 * one mutex. Each one then posts a bare message, and the window's thread fetches the events with
 * takeEvents. setWindow starts a fresh queue for each window, and events are dropped while no
 * window is set.
 */
#include "PluginEventPoster.h"

#include "PluginState.h"

namespace host {

namespace {

PluginEvent makeEvent(PluginEvent::Kind kind, const std::wstring& name = {}, int state = 0)
{
    PluginEvent event;
    event.kind = kind;
    event.name = name;
    event.state = state;
    return event;
}

} // namespace

bool isPluginEventMessage(UINT message)
{
    return message == MessageModuleLoaded || message == MessagePluginState || message == MessageStartFinished ||
           message == MessagePluginStopping || message == MessageAllStarted;
}

void PluginEventPoster::setWindow(HWND window)
{
    std::lock_guard<std::mutex> lock(mutex_);
    window_ = window;
    // Events meant for an earlier window would otherwise reach the new one.
    queue_.clear();
}

std::vector<PluginEvent> PluginEventPoster::takeEvents(HWND window)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A caller with a stale or null handle gets nothing, and the queue stays for the current
    // window.
    if (window == nullptr || window != window_) return {};
    std::vector<PluginEvent> taken(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    return taken;
}

void PluginEventPoster::post(UINT message, PluginEvent event)
{
    // Without a window the event is discarded, not kept for a later one.
    if (window_ == nullptr) return;
    queue_.push_back(std::move(event));
    // A failed post leaves the event queued: the window takes it with the next one.
    PostMessageW(window_, message, 0, 0);
}

void PluginEventPoster::moduleLoaded(const std::wstring& name, const qiro::PluginVersion& version, HINSTANCE__* module)
{
    // The event is built before locking; the module handle is carried as an integer, which the
    // list shows as the base address.
    PluginEvent event = makeEvent(PluginEvent::ModuleLoaded, name);
    event.version = version;
    event.module = reinterpret_cast<std::uintptr_t>(module);
    std::lock_guard<std::mutex> lock(mutex_);
    post(MessageModuleLoaded, std::move(event));
}

void PluginEventPoster::pluginStarting(const std::wstring& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Remembers this plug-in as the one being started; pluginStartFinished measures from this
    // tick.
    timing_.starting(name, GetTickCount64());
    post(MessagePluginState, makeEvent(PluginEvent::Starting, name, StateStarting));
}

void PluginEventPoster::pluginStartFinished(const std::wstring& name, const int& state)
{
    PluginEvent event = makeEvent(PluginEvent::StartFinished, name, state);
    std::lock_guard<std::mutex> lock(mutex_);
    const StartTiming::Finished finished = timing_.finished(name, GetTickCount64());
    event.milliseconds = finished.milliseconds;
    event.loadOrder = finished.loadOrder;
    post(MessageStartFinished, std::move(event));
}

void PluginEventPoster::pluginStopping(const std::wstring& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    post(MessagePluginStopping, makeEvent(PluginEvent::Stopping, name, StateStopping));
}

void PluginEventPoster::pluginStateChanged(const std::wstring& name, const int& state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    post(MessagePluginState, makeEvent(PluginEvent::StateChanged, name, state));
}

void PluginEventPoster::allPluginsStarted()
{
    // The flag is set before the event is queued, so a window handling the message already sees
    // allStarted() true.
    allStarted_ = true;
    std::lock_guard<std::mutex> lock(mutex_);
    post(MessageAllStarted, makeEvent(PluginEvent::AllStarted));
}

} // namespace host

#pragma once

// Drops timer messages that name a callback, before any message loop of the thread (menus' and
// dialogs' included) dispatches them. DispatchMessage calls the lParam of WM_TIMER, and of the
// system's own timer message, as the timer's callback. Windows first checks that the callback
// was given to SetTimer in this process; Wine calls any address it is given, so any program of
// the session could post one naming ExitProcess (which lies at the same address in every
// process) and end the host. The program sets no timer with a callback: on its windows such a
// message is forged, and while the filter lives the thread sees it as WM_NULL.

#include <windows.h>

namespace host {

class TimerCallbackFilter {
public:
    enum class Scope {
        // Nothing on the thread sets a timer with a callback (the user-interface thread):
        // every such message goes, thread messages included.
        WholeThread,
        // Plug-ins run on the thread (the main thread) and may own such timers, on windows of
        // theirs or on the thread: only those on the windows the program made go.
        ProgramWindows,
    };

    // For the calling thread; one filter per thread.
    explicit TimerCallbackFilter(Scope scope);
    ~TimerCallbackFilter();
    TimerCallbackFilter(const TimerCallbackFilter&) = delete;
    TimerCallbackFilter& operator=(const TimerCallbackFilter&) = delete;

private:
    HHOOK hook_;
};

} // namespace host

#pragma once

// The crash hand-off. A reporter thread, started with the system log, waits for a crash; the
// failing thread only hands its exception on and waits for the report, at most for the
// time-out, then ends the process with exit code 1 whether the report was finished or not.
// Written on a thread of its own, the report has a whole stack even when the failing thread has
// none left, and a report that crashes or blocks (on a lock the failing thread held) still lets
// the process end.

#include "Win32Handles.h"

#include <atomic>
#include <functional>

namespace host::log {

class CrashReporter {
public:
    using Report = std::function<void(EXCEPTION_POINTERS*)>;

    // Starts the reporter thread; `report` runs on it with the first crash handed on.
    CrashReporter(Report report, DWORD timeoutMilliseconds);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Makes this the process's reporter: the unhandled-exception filter hands every crash to
    // it, and a stack overflow is handed on at once, before the frames are searched: searching
    // needs more stack than an overflowed thread has left, and nothing in the host handles one.
    void install();

private:
    static DWORD WINAPI run(void* self) noexcept;
    static void handOff(EXCEPTION_POINTERS* pointers) noexcept;
    static LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* pointers) noexcept;
    static LONG CALLBACK onStackOverflow(EXCEPTION_POINTERS* pointers) noexcept;

    Report report_;
    DWORD timeout_;
    KernelHandle crashed_;
    KernelHandle reported_;
    std::atomic<EXCEPTION_POINTERS*> crash_{nullptr};
    std::atomic<bool> stopping_{false};
    DWORD threadId_ = 0;
    KernelHandle thread_;
    void* overflowHandler_ = nullptr;

    static std::atomic<CrashReporter*> active_;
};

} // namespace host::log

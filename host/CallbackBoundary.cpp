/*
 * Keeps the failure target in process-wide atomics so any thread's callback can reach the system
 * log and the main thread. callbackFailed reports only the first failure but posts WM_QUIT on
 * every call. With no target it ends the process at once.
 */
#include "CallbackBoundary.h"

#include "ProgramEntry.h"

#include <windows.h>

#include <atomic>

namespace host {

namespace {

std::atomic<SystemLogService*> targetLog{nullptr};
std::atomic<unsigned long> targetThread{0};
std::atomic<bool> reported{false};

} // namespace

CallbackFailureTarget::CallbackFailureTarget(SystemLogService& systemLog, unsigned long mainThreadId)
{
    targetThread = mainThreadId;
    reported = false;
    // The log is published last, so a caller that sees it non-null also sees the thread id and the
    // cleared flag.
    targetLog = &systemLog;
}

CallbackFailureTarget::~CallbackFailureTarget() { targetLog = nullptr; }

void callbackFailed() noexcept
{
    SystemLogService* systemLog = targetLog.load();
    if (systemLog == nullptr) {
        OutputDebugStringW(L"An exception reached a callback of the host; the program ends.\n");
        TerminateProcess(GetCurrentProcess(), crashExitCode);
        return;
    }
    if (!reported.exchange(true)) {
        // The function is noexcept, so a failure while reporting is swallowed rather than ending
        // the process here.
        try {
            reportCurrentException(*systemLog);
        } catch (...) {
        }
    }
    PostThreadMessageW(targetThread.load(), WM_QUIT, crashExitCode, 0);
}

} // namespace host

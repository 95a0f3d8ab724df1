#include "CrashReporter.h"

#include "CrashStack.h"
#include "ProgramEntry.h"

namespace host::log {

std::atomic<CrashReporter*> CrashReporter::active_{nullptr};

CrashReporter::CrashReporter(Report report, DWORD timeoutMilliseconds)
    : report_(std::move(report)), timeout_(timeoutMilliseconds),
      crashed_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), reported_(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    if (crashed_ && reported_) thread_.reset(CreateThread(nullptr, 0, run, this, 0, &threadId_));
}

CrashReporter::~CrashReporter()
{
    CrashReporter* self = this;
    active_.compare_exchange_strong(self, nullptr);
    if (overflowHandler_ != nullptr) RemoveVectoredExceptionHandler(overflowHandler_);
    if (thread_) {
        stopping_ = true;
        SetEvent(crashed_.get());
        WaitForSingleObject(thread_.get(), timeout_);
    }
}

void CrashReporter::install()
{
    active_.store(this);
    if (overflowHandler_ == nullptr) overflowHandler_ = AddVectoredExceptionHandler(1, onStackOverflow);
    SetUnhandledExceptionFilter(onUnhandledException);
}

DWORD WINAPI CrashReporter::run(void* parameter) noexcept
{
    reserveCrashHandlerStack();
    auto& self = *static_cast<CrashReporter*>(parameter);
    WaitForSingleObject(self.crashed_.get(), INFINITE);
    if (self.stopping_) return 0;
    try {
        self.report_(self.crash_.load());
    } catch (...) {
        // The process ends all the same.
    }
    SetEvent(self.reported_.get());
    return 0;
}

// Runs on the failing thread, perhaps with little stack left and locks held: it takes no lock,
// allocates nothing and calls nothing that could.
void CrashReporter::handOff(EXCEPTION_POINTERS* pointers) noexcept
{
    CrashReporter* reporter = active_.load();
    // A crash of the reporter itself (while it writes), or with no reporter, ends at once.
    if (reporter != nullptr && reporter->thread_ && GetCurrentThreadId() != reporter->threadId_) {
        // The first crash is reported; one met meanwhile on another thread waits for that report.
        EXCEPTION_POINTERS* none = nullptr;
        if (reporter->crash_.compare_exchange_strong(none, pointers)) SetEvent(reporter->crashed_.get());
        WaitForSingleObject(reporter->reported_.get(), reporter->timeout_);
    }
    TerminateProcess(GetCurrentProcess(), crashExitCode);
}

LONG WINAPI CrashReporter::onUnhandledException(EXCEPTION_POINTERS* pointers) noexcept
{
    handOff(pointers);
    return EXCEPTION_EXECUTE_HANDLER;
}

LONG CALLBACK CrashReporter::onStackOverflow(EXCEPTION_POINTERS* pointers) noexcept
{
    if (pointers->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) handOff(pointers);
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace host::log

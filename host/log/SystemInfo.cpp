/*
 * Keeps the sampled history behind a mutex and drives it from a timer-queue timer. start() takes
 * the first sample and creates the timer. Each timer callback calls tick(), which asks the
 * SampleSchedule whether a sample is due, and the section functions format copies of the data.
 */
#include "SystemInfo.h"

#include "CallbackBoundary.h"
#include "CrashStack.h"

#include <windows.h>

namespace host::log {

namespace {

void CALLBACK onTimer(void* context, BOOLEAN) noexcept
{
    // A pool thread: reserved on whichever thread runs the tick.
    reserveCrashHandlerStack();
    atCallbackBoundary([&] { static_cast<SystemInfo*>(context)->tick(); });
}

} // namespace

SystemInfo::SystemInfo(StartupFacts facts, Clock clock, SampleSource takeSample)
    : facts_(std::move(facts)), clock_(std::move(clock)), takeSample_(std::move(takeSample))
{
}

SystemInfo::~SystemInfo()
{
    std::lock_guard lock(timerMutex_);
    stopTimerLocked(false);
}

void SystemInfo::start(unsigned periodMilliseconds)
{
    {
        // Clock and sample are read before the lock, so a slow sample never blocks readers.
        // prepare() records the time, so the next sample waits a full interval.
        const std::uint64_t now = clock_();
        Sample first = takeSample_();
        std::lock_guard lock(mutex_);
        schedule_.prepare(samples_, now);
        samples_.push_back(std::move(first));
    }
    std::lock_guard lock(timerMutex_);
    // A second start adds a sample but keeps the running timer.
    if (timer_ != nullptr) return;
    HANDLE timer = nullptr;
    if (CreateTimerQueueTimer(&timer, nullptr, onTimer, this, periodMilliseconds, periodMilliseconds,
                              WT_EXECUTEDEFAULT))
        timer_ = timer;
}

void SystemInfo::stopTimer(bool waitForRunningTick)
{
    std::lock_guard lock(timerMutex_);
    stopTimerLocked(waitForRunningTick);
}

void SystemInfo::stopTimerLocked(bool waitForRunningTick)
{
    if (timer_ == nullptr) return;
    // INVALID_HANDLE_VALUE makes the call wait for a running callback, while null returns at once.
    // timer_ is cleared either way.
    DeleteTimerQueueTimer(nullptr, timer_, waitForRunningTick ? INVALID_HANDLE_VALUE : nullptr);
    timer_ = nullptr;
}

void SystemInfo::tick()
{
    const std::uint64_t now = clock_();
    {
        std::lock_guard lock(mutex_);
        // With 15000 ms ticks and a 60000 ms interval, the first sample after start comes at the
        // first tick more than 60 s later.
        if (!schedule_.due(now)) return;
    }
    Sample sample = takeSample_();
    std::lock_guard lock(mutex_);
    schedule_.prepare(samples_, now);
    samples_.push_back(std::move(sample));
}

void SystemInfo::dropSamples()
{
    std::lock_guard lock(mutex_);
    samples_.clear();
}

std::wstring SystemInfo::systemInformationSection() const { return host::log::systemInformationSection(facts_); }

std::wstring SystemInfo::memoryStatusSection() const { return host::log::memoryStatusSection(samples()); }

std::vector<Sample> SystemInfo::samples() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers format it without holding the lock.
    return samples_;
}

std::uint64_t SystemInfo::sampleInterval() const
{
    std::lock_guard lock(mutex_);
    return schedule_.interval();
}

} // namespace host::log

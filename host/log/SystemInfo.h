#pragma once

// The machine facts read at start and the history of memory and resource use, sampled by a
// timer-queue timer and thinned so it covers the whole uptime with at most 50 samples.

#include "SystemInfoText.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace host::log {

class SystemInfo {
public:
    using Clock = std::function<std::uint64_t()>;
    using SampleSource = std::function<Sample()>;

    static constexpr unsigned timerPeriod = 15000;

    SystemInfo(StartupFacts facts, Clock clock, SampleSource takeSample);
    // Stops the timer without waiting: the process is ending.
    ~SystemInfo();
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;

    // Takes the first sample and starts the timer.
    void start(unsigned periodMilliseconds = timerPeriod);
    // Waiting: no tick runs after the return (normal shutdown). Not waiting: the crash path,
    // where the tick's thread may be the one that failed.
    void stopTimer(bool waitForRunningTick);

    void tick();
    void dropSamples();

    std::wstring systemInformationSection() const;
    std::wstring memoryStatusSection() const;
    std::vector<Sample> samples() const;
    std::uint64_t sampleInterval() const;

private:
    void stopTimerLocked(bool waitForRunningTick);

    const StartupFacts facts_;
    const Clock clock_;
    const SampleSource takeSample_;

    mutable std::mutex mutex_;
    std::vector<Sample> samples_;
    SampleSchedule schedule_;

    std::mutex timerMutex_;
    void* timer_ = nullptr; // the timer-queue timer, owned
};

// The Win32 sources of the program.
StartupFacts readStartupFacts();
Sample takeProcessSample();
std::uint64_t tickCount();
LocalTime localNow();

} // namespace host::log

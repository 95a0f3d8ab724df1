#pragma once

// The texts of the "[System Information]" and "[Memory Status]" sections and the sampling
// schedule: pure functions, so the tables of tests need no machine.

#include "ReportText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host::log {

// Facts read once at start.
struct StartupFacts {
    unsigned long majorVersion = 0;
    unsigned long minorVersion = 0;
    unsigned servicePackMajor = 0;
    unsigned servicePackMinor = 0;
    std::wstring processorName;
    std::wstring processorSpeed;
    std::wstring memorySize;
    std::wstring systemDiskCheck;
    std::wstring dataDiskCheck;
};

// One point of the history. Memory figures in pages, multiplied out to 64-bit bytes when printed.
struct Sample {
    LocalTime time;
    std::uint64_t commitTotal = 0, commitLimit = 0, commitPeak = 0;
    std::uint64_t physicalTotal = 0, physicalAvailable = 0, systemCache = 0;
    std::uint64_t kernelTotal = 0, kernelPaged = 0, kernelNonpaged = 0;
    std::uint64_t pageSize = 0;
    unsigned long processCount = 0;
    unsigned long handleCount = 0, gdiObjects = 0, userObjects = 0;
    unsigned long threadCount = 0;
    std::uint64_t cpuTime100ns = 0;
};

enum class DiskState { Clean, Dirty, Failed };
struct DiskCheck {
    DiskState state = DiskState::Failed;
    long errorCode = 0; // the result code of the step that failed
};

std::wstring diskCheckText(const DiskCheck& check);

// "Windows XP", ..., "Windows 6.1" for versions without a name of their own.
std::wstring systemName(unsigned long major, unsigned long minor);

// A number in a wide stream's default notation (six significant digits) + unit: "2.4 GHz".
std::wstring quantityText(double value, const std::wstring& unit);

// Leading blanks removed (a text of blanks only becomes empty).
std::wstring withoutLeadingBlanks(const std::wstring& text);

std::wstring systemInformationSection(const StartupFacts& facts);

// A group title centred in 34 characters between "=" runs.
std::wstring groupTitle(const std::wstring& title);

// H:MM:SS of 100-ns units.
std::wstring cpuTimeText(std::uint64_t time100ns);

std::wstring memoryStatusSection(const std::vector<Sample>& samples);

// When to sample: at a tick more than `interval` ms after the last sample (or when the clock went
// backwards); 50 samples or more halve the history and double the interval first.
class SampleSchedule {
public:
    static constexpr std::size_t thinningSize = 50;
    static constexpr std::uint64_t firstInterval = 60000;

    bool due(std::uint64_t now) const;
    // Before a sample is added at `now`: thins `samples` when full; remembers `now`.
    template <class T>
    void prepare(std::vector<T>& samples, std::uint64_t now)
    {
        if (samples.size() >= thinningSize) {
            std::vector<T> kept;
            for (std::size_t i = 0; i < samples.size(); i += 2) kept.push_back(samples[i]);
            samples.swap(kept);
            interval_ *= 2;
        }
        lastSample_ = now;
    }
    std::uint64_t interval() const { return interval_; }

private:
    std::optional<std::uint64_t> lastSample_;
    std::uint64_t interval_ = firstInterval;
};

} // namespace host::log

#pragma once

// Sees the faults of the control being driven: a trap of the hardened flavour (an illegal
// instruction), an access violation, an abort (a failed standard-library assertion), an
// exception the control threw or let out. It keeps the steps made on the current control in
// memory; when the control faults, the process's unhandled-exception filter (or abort handler)
// names the fault and the step it came in, writes the steps as a scene that `--replay` runs
// again, prints its path and the seed, and ends the process with kFaultExitCode. Nothing is
// written while all goes well.

#include "Scene.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace render {

inline constexpr int kFaultExitCode = 3;

// Where the steps go when the control faults, and what the report says about them.
struct ReplayFile {
    std::wstring path;
    unsigned seed = 0;
    std::wstring replayCommand; // how to run the scene again
};

class FaultWatch {
public:
    // Without a replay file only the fault and its step are named (a replay run).
    FaultWatch(std::optional<ReplayFile> replay, int width, int height);
    ~FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;

    // A fresh control is about to be created: the steps before it no longer matter.
    void NewControl();
    // Keeps the step and marks it as running; the reference lives until the next call.
    const Step& Record(Step step);
    // Marks a step of a scene being replayed (number from 1) as running.
    void Running(size_t number, const Step& step);
    // The control is being destroyed.
    void Destroying();
    // Names the fault and where it came, writes the replay scene, ends the process.
    [[noreturn]] void Fault(const std::string& what);
    // Runs the calls; an exception that leaves them is a fault.
    template <class Calls>
    void Guard(Calls&& calls)
    {
        try {
            calls();
        } catch (const std::exception& error) {
            Fault(std::string("an exception escaped the control: ") + error.what());
        } catch (...) {
            Fault("an exception escaped the control");
        }
    }

private:
    std::string Where() const;

    std::optional<ReplayFile> replay_;
    Scene journal_;
    enum class Phase { Creating, Step, Destroying } phase_ = Phase::Creating;
    size_t number_ = 0;
    const Step* step_ = nullptr;
};

// What a step is, for a fault report: "draw", "set 30 int", "initialise 0 0", ...
std::string DescribeStep(const Step& step);

// What an exception code means, for a fault report.
std::string DescribeExceptionCode(unsigned long code);

} // namespace render

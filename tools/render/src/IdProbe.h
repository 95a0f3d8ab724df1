#pragma once

// Which ids a control accepts with which value kinds, found before fuzzing by asking a fresh
// control: a plain value of each kind (0, an empty text or vector) at every id in a range. The
// fuzzer then spends most of its calls on these pairs. Pure: the caller makes the calls.

#include "Scene.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace render {

struct IdKind {
    std::int16_t id = 0;
    size_t kind = 0; // the index of the kind in Value
    friend bool operator==(const IdKind&, const IdKind&) = default;
};

inline constexpr int kFirstProbedId = -10;
inline constexpr int kLastProbedId = 4096;

// The plain value of a kind that the probe sets.
Value PlainValue(size_t kind);

// Every id from first to last with each of the kinds, in that order; `apply` makes the call on
// the control and says whether it was accepted. The accepted pairs, by id, then kind.
std::vector<IdKind> ProbeIds(const std::function<bool(const SetStep&)>& apply, int first = kFirstProbedId,
                             int last = kLastProbedId);

} // namespace render

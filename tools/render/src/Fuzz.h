#pragma once

// Random parameter sets for the render tool's --fuzz mode: ids known and unknown, every kind,
// vectors from empty to long, extreme numbers and NaN. Deterministic for a seed. Pure.

#include "Scene.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace render {

// One call into the control: a single SetValue, or a SetValues of one kind (ids with values
// of that kind; the numbers of ids and values may differ).
struct FuzzCall {
    bool many = false;
    SetStep single;
    std::vector<std::uint16_t> ids;
    Value values; // a vector of int, double or wide strings when many
};

class Fuzzer {
public:
    explicit Fuzzer(std::uint32_t seed) : random_(seed) {}
    FuzzCall NextCall();
    // A few calls, as one parameter set.
    std::vector<FuzzCall> NextSet();
    bool NextBool() { return Below(2) == 1; }
    // Tells the fuzzer a single call was accepted: later calls reuse its id with values of the
    // same kind more often, so the control's painting sees many stored values, not just rejections.
    void Accepted(const FuzzCall& call);

private:
    std::uint32_t Below(std::uint32_t limit);
    std::int16_t Id();
    int Integer();
    double Real();
    std::wstring Text();
    size_t Length();
    Value AnyValue();
    Value ValueOfKind(size_t kind);

    std::mt19937 random_;
    std::vector<std::pair<std::int16_t, size_t>> accepted_; // id and kind index, each once
};

} // namespace render

#include "qiro/meters/BusStates.h"

#include <algorithm>

namespace qiro::meters {

int PackedBusState(int packed, int bus)
{
    if (bus < 0 || bus >= kBusesPerPanel) return 0;
    // Unsigned, so the top bus's bits shift down without touching the sign.
    const auto bits = static_cast<unsigned>(packed);
    return static_cast<int>((bits >> (2u * static_cast<unsigned>(bus))) & 3u);
}

std::vector<int> UnpackBusStates(int packed)
{
    std::vector<int> states(kBusesPerPanel);
    for (int k = 0; k < kBusesPerPanel; ++k) states[static_cast<size_t>(k)] = PackedBusState(packed, k);
    return states;
}

int StateAggregate(const std::vector<int>& values)
{
    if (std::all_of(values.begin(), values.end(), [](int v) { return v == 2; })) return 2;
    if (std::all_of(values.begin(), values.end(), [](int v) { return v == 0; })) return 0;
    return 1;
}

std::optional<int> LeadingFxUnit(const std::wstring& text)
{
    long long number = 0;
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9') {
        // Past two digits the number can no longer be a unit; stop before it can overflow.
        if (number < 100) number = number * 10 + (text[digits] - L'0');
        ++digits;
    }
    if (digits == 0 || number < 1 || number > 8) return std::nullopt;
    return static_cast<int>(number);
}

int AuxCellImage(const AuxCellInput& input, const std::array<int, kBusesPerPanel>& enables, int bus)
{
    if (bus < 0 || bus >= kBusesPerPanel) return input.level;
    const bool offsetMode = input.offsetMode == 1;
    const long long a = input.offsetValue;
    const long long offset = offsetMode ? (a <= 3 ? a : 3 - a / 12) : a;
    const int enable = enables[static_cast<size_t>(offsetMode ? bus : bus - bus % 2)];
    if (enable == 0) return input.level;
    long long level = static_cast<long long>(input.level) - offset;
    // Not std::clamp: the upper bound may lie below the lower one.
    if (level < 1) level = 1;
    if (level > input.highestIndex) level = input.highestIndex;
    return static_cast<int>(level);
}

} // namespace qiro::meters

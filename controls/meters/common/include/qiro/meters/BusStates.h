#pragma once

// What the bus, input and pan overviews share: the per-bus states packed two bits a bus into one
// int, the summary of a set of states that picks the isolation/copy icon, the four-state image
// index, the FX unit named at the start of a text, and the image of an AUX bus cell. Pure.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qiro::meters {

constexpr int kBusesPerPanel = 16;

// Bus k (0-15) in bits 2k and 2k + 1; bus 0 first. Bus 15 comes from the sign bit.
std::vector<int> UnpackBusStates(int packed);
// One bus's value of a packed int; 0 for a bus outside 0-15.
int PackedBusState(int packed, int bus);

// 2 when every value is 2 (also for no values), else 0 when every value is 0, else 1.
int StateAggregate(const std::vector<int>& values);

// Image 0 lit, 1 unlit, 2 lit and isolated, 3 unlit and isolated.
constexpr int FourStateIndex(bool isolated, bool lit) { return (isolated ? 2 : 0) + (lit ? 0 : 1); }

// The FX unit (1-8) named by the decimal digits at the very start of text; none when there are
// no leading digits or their number is not 1-8.
std::optional<int> LeadingFxUnit(const std::wstring& text);

// The image of an AUX bus cell. In offset mode 1 the offset is the value itself up to 3, else
// 3 - value / 12, and the bus's own enable applies; in any other mode the offset is the value and
// the enable of the even bus of the pair applies. An enabled offset lowers the level, which is
// then raised to 1 and after that lowered to highestIndex (so highestIndex below 1 wins).
struct AuxCellInput {
    int level = 0;
    int offsetValue = 0;
    int offsetMode = 0;
    int highestIndex = 0;
};
int AuxCellImage(const AuxCellInput& input, const std::array<int, kBusesPerPanel>& enables, int bus);

} // namespace qiro::meters

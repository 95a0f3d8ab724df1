#pragma once

// The parameter table of the room size and diffusion cells and the value they show, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// The size cell writes metres and shows nothing for integer 0; the diffusion cell has no unit
// and shows 0.
enum class FxRoomCellKind { Size, Diffusion };

// Every parameter with its default; the comment is the parameter id.
struct FxRoomCellParameters {
    int stripIndex = 0;          // 1
    int useStripParity = 0;      // 2
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4
    int spare5 = 0;              // 5: stored, never read
    int valueType = -1;          // 7: -1 none, 0 integer, other values the double
    double doubleValue = std::numeric_limits<double>::infinity(); // 9
    int integerValue = 0;        // 8
    int statusImage = -1;        // 10
    std::wstring statusListActive;   // 11
    std::wstring statusListInactive; // 12
    std::wstring description;    // 13
    std::wstring subDescription; // 14
    int descriptionCopyMark = 0; // 15
    std::wstring backgroundListActive;   // 17
    std::wstring backgroundListInactive; // 16
    int backgroundImages = 0;    // 18
};

bool SetFxRoomParameter(FxRoomCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// No sign, three characters, left aligned with the unit beside: the integer (none for 0 in the
// size cell) or the double with one decimal (none when not finite); none for type -1.
std::optional<CellValueText> FxRoomText(FxRoomCellKind kind, int valueType, int integerValue, double doubleValue);

} // namespace qiro::cells

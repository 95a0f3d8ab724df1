#pragma once

// The parameter table of the effect level cell and the value it shows, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct FxLevelCellParameters {
    int stripIndex = 0;          // 1
    int useStripParity = 0;      // 2
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4
    int spare5 = 0;              // 5: stored, never read
    int valueType = -1;          // 7: -1 none, 0 integer, other values the double
    int integerValue = 0;        // 8
    double doubleValue = std::numeric_limits<double>::infinity(); // 9
    int statusImage = -1;        // 10
    std::wstring statusListActive;   // 11
    std::wstring statusListInactive; // 12
    std::wstring description;    // 13
    std::wstring subDescription; // 14
    std::wstring unit;           // 15
    std::wstring groupName;      // 16
    int descriptionCopyMark = 0; // 17
    std::wstring backgroundListActive;   // 19
    std::wstring backgroundListInactive; // 18
    int backgroundImages = 0;    // 20
};

bool SetFxLevelParameter(FxLevelCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Always with a sign and three characters: the integer (0 included) or the double with one
// decimal; none for type -1 or a double that is not finite. Left aligned with the unit beside.
std::optional<CellValueText> FxLevelText(int valueType, int integerValue, double doubleValue, const std::wstring& unit);

// The value rectangle, 24 px lower when the description breaks into two lines.
Box FxLevelValueBox(const std::wstring& description);

// Beside a status image the description is narrowed to (0, 0, 58, 2 x height).
inline constexpr int kFxLevelDescriptionWidth = 58;
Box FxLevelDescriptionBox(int statusImage, int width, int height);

// The group name's place at the bottom left.
inline constexpr Box kGroupNameBox{5, 55, 50, 79};

} // namespace qiro::cells

#pragma once

// The parameter table of the effect level cell and the value it shows, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Parameter ids of the effect level cell, in the order of its parameter table.
struct FxLevelCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        ValueType = 7,
        IntegerValue = 8,
        DoubleValue = 9,
        StatusImageIndex = 10,
        StatusImageListActive = 11,
        StatusImageListInactive = 12,
        Description = 13,
        SubDescription = 14,
        Unit = 15,
        GroupName = 16,
        DescriptionCopyMark = 17,
        BackgroundListActive = 19,
        BackgroundListInactive = 18,
        BackgroundImages = 20,
    };
};

// Every parameter with its default.
struct FxLevelCellParameters : KnobHeadParameters, StatusImageParameters,
                               DescriptionParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;          // -1 none, 0 integer, other values the double
    int integerValue = 0;
    double doubleValue = std::numeric_limits<double>::infinity();
    std::wstring unit;
    std::wstring groupName;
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

#pragma once

// The parameter table of the room size and diffusion cells and the value they show, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"
#include "qiro/cells/KnobCellValues.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// The size cell writes metres and shows nothing for integer 0; the diffusion cell has no unit
// and shows 0.
enum class FxRoomCellKind { Size, Diffusion };

// Parameter ids of the room size and diffusion cells, in the order of its parameter table.
struct FxRoomCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        ValueType = 7,
        DoubleValue = 9,
        IntegerValue = 8,
        StatusImageIndex = 10,
        StatusImageListActive = 11,
        StatusImageListInactive = 12,
        Description = 13,
        SubDescription = 14,
        DescriptionCopyMark = 15,
        BackgroundListActive = 17,
        BackgroundListInactive = 16,
        BackgroundImages = 18,
    };
};

// Every parameter with its default.
struct FxRoomCellParameters : KnobHeadParameters, StatusImageParameters,
                              DescriptionParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;          // -1 none, 0 integer, other values the double
    double doubleValue = std::numeric_limits<double>::infinity();
    int integerValue = 0;
};

bool SetFxRoomParameter(FxRoomCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// No sign, three characters, left aligned with the unit beside: the integer (none for 0 in the
// size cell) or the double with one decimal (none when not finite); none for type -1.
std::optional<CellValueText> FxRoomText(FxRoomCellKind kind, int valueType, int integerValue, double doubleValue);

} // namespace qiro::cells

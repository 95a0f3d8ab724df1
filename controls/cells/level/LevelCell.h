#pragma once

// The level cell's parameter table and the value it shows, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/cells/LevelRun.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Parameter ids of the level cell: the level run (ids 1 to 28, shared with the dynamic-EQ band
// level cell), then its own in the order of its parameter table.
struct LevelCellId : LevelRunId {
    enum : std::int16_t {
        ValueText = 38,
        OverlayX = 36,
        OverlayY = 37,
        BlackArea = 29,
        ForcedInactive = 30,
        WithSign = 31,
        SwitchAsImage = 32,
        BackgroundListActive = 34,
        BackgroundListInactive = 33,
        BackgroundImages = 35,
    };
};

// Every parameter of the level cell with its default; value type 1 shows the double, 2 the text.
struct LevelCellParameters : LevelRunParameters {
    std::wstring valueText;      // shown for value type 2
};

// Stores the value of a known id (1 to 38) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetLevelParameter(LevelCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Nothing for no value. An integer set with value type 0 wins over the double, so one number is
// shown, never two on top of each other; levels at or below -90 show "-inf" without a unit; a
// NaN double is no value.
std::optional<CellValueText> LevelValueText(const LevelCellParameters& parameters);

} // namespace qiro::cells

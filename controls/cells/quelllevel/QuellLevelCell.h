#pragma once

// The parameter table of the dynamic-EQ band level cell and the value it shows, without any
// drawing. Pure. Its ids are the level cell's up to 28, shifted from 29 on, with the band text
// and the sixteen band meters added.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/cells/LevelRun.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Parameter ids of the dynamic-EQ band level cell: the level run (ids 1 to 28, shared with the
// level cell), then its own in the order of its parameter table.
struct QuellLevelCellId : LevelRunId {
    enum : std::int16_t {
        MeterValues = 50, // to 65: MeterValues + n sets meter n
        BandText = 39,
        SpareString = 29,
        OverlayX = 37,
        OverlayY = 38,
        BlackArea = 30,
        ForcedInactive = 31,
        WithSign = 32,
        SwitchAsImage = 33,
        BackgroundListActive = 35,
        BackgroundListInactive = 34,
        BackgroundImages = 36,
    };
};

// Every parameter with its default; value types other than -1 and 0 show the double.
struct QuellLevelCellParameters : LevelRunParameters {
    BandMeters meters{};
    std::wstring bandText;       // names the band whose meter shows
    std::wstring spare29;        // stored, never read
};

// Stores the value of a known id (1 to 39, 50 to 65) when the cell holds the id's kind; any
// other id or kind stores nothing and gives false.
bool SetQuellLevelParameter(QuellLevelCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Value type 0 shows the integer (none for 0) and never the double; any other type but -1 the
// double with one decimal (none when not finite); no "-inf" rule. Left aligned, sign by WithSign.
std::optional<CellValueText> QuellLevelValueText(const QuellLevelCellParameters& parameters);

} // namespace qiro::cells

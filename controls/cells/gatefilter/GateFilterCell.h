#pragma once

// The parameter table of the gate's side-chain filter cell and its background colour name,
// without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Parameter ids of the gate side-chain filter cell, in the order of its parameter table (its key
// active flag has no id).
struct GateFilterCellId {
    enum : std::int16_t {
        StripIndex = 1,
        UseStripParity = 2,
        Enabled = 3,
        CutOffFrequencyInHz = 4,
        StatusImageIndex = 5,
        SwitchState = 6,
        CopyMark = 7,
        DescriptionIsolationMark = 8,
        SwitchOffImageList = 9,
        SwitchOnImageList = 10,
        SwitchAsImage = 11,
        BackgroundListActive = 13,
        BackgroundListInactive = 12,
        BackgroundImages = 14,
    };
};

// Every parameter with its default.
struct GateFilterCellParameters : BackgroundListParameters {
    int stripIndex = 0;          // parity picks "Bright" or "Dark" when UseStripParity is 1
    int useStripParity = 0;      // exactly 1: the background follows the strip's parity
    int enabled = -1;
    double cutOff = std::numeric_limits<double>::infinity(); // Hz; +infinity is no value
    int statusImage = -1;        // -1 no status image
    int switchState = -1;        // 1 on, -1 none, else off
    int keyActive = 1;           // no parameter: the external-key switch is always in colour
    int copyMark = 0;            // > 0 marks the description and the key
    int descriptionIsolationMark = 0; // > 0 marked
    std::wstring switchOffList;  // image-list name in image mode
    std::wstring switchOnList;
    int switchAsImage = 0;       // not 0: the switch is an image
};

// Stores the value of a known id (1 to 14) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetGateFilterParameter(GateFilterCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// "FILTER Dark" on an odd strip when UseStripParity is exactly 1, else "FILTER Bright".
std::wstring GateFilterBackgroundName(const GateFilterCellParameters& parameters);

} // namespace qiro::cells

#pragma once

// The ids 1 to 28 that the level cell and the dynamic-EQ band level cell share, and the members
// both keep with the same defaults: those of the run and nine that each cell numbers itself from
// 29 on. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

struct LevelRunId : KnobHeadId {
    enum : std::int16_t {
        SpareInt5 = 5,
        ValueType = 7,
        DoubleValue = 9,
        IntegerValue = 8,
        StatusImageIndex = 10,
        StatusImageListActive = 11,
        StatusImageListInactive = 12,
        Description = 13,
        SubDescription = 14,
        Unit = 15,
        SwitchState = 16,
        SwitchShown = 17,
        SwitchOffLabel = 18,
        SwitchOnLabel = 19,
        FunctionGroupText = 20,
        KeyActive = 21,
        SelectedBand = 22,
        OwnBand = 23,
        DescriptionCopyMark = 24,
        KeyCopyMark = 25,
        DescriptionIsolationMark = 26,
        SpareInt27 = 27,
        OverlayImageList = 28,
    };
};

struct LevelRunParameters : KnobHeadParameters, StatusImageParameters,
                            DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    int valueType = -1;          // -1 none, 0 integer; what the other types show is the cell's
    double doubleValue = std::numeric_limits<double>::infinity(); // +infinity is no value
    int integerValue = 0;        // 0 is no value
    std::wstring unit;
    int switchShown = -1;        // the switch shows only when 1
    std::wstring functionGroup;
    int selectedBand = -1;
    int ownBand = -1;
    int keyCopyMark = 0;         // > 0 marked
    int descriptionIsolationMark = 0; // > 0 marked
    int spare27 = 0;             // stored, never read
    std::wstring overlayList;    // empty: no overlay
    // Both cells have these too, each at ids of its own after the run.
    int overlayX = 5;
    int overlayY = 58;
    int blackArea = 1;           // 1 fills the black area before the status image
    int forcedInactive = 0;      // 1 greys the cell
    int withSign = 1;            // 1 numbers carry a sign
};

// Stores the value of an id of the run when the cell holds the id's kind; false for any other id
// or kind.
bool SetLevelRunParameter(LevelRunParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::cells

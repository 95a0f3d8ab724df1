#pragma once

// The parameter table of the bandwidth/Q cells and whether their value shows, without any
// drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellParts.h"
#include "qiro/cells/KnobHead.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Parameter ids of the bandwidth and Q cells, in the order of their parameter table.
struct BandwidthCellId : KnobHeadId {
    enum : std::int16_t {
        SpareInt = 5,
        Value = 7,
        StatusImageIndex = 8,
        StatusImageListActive = 9,
        StatusImageListInactive = 10,
        AlternateImageFlag = 11,
        AlternateImageListActive = 12,
        AlternateImageListInactive = 13,
        Description = 14,
        SubDescription = 15,
        SwitchState = 16,
        SwitchOffLabel = 17,
        SwitchOnLabel = 18,
        KeyActive = 19,
        Decimals = 20,
        DescriptionCopyMark = 21,
        KeyCopyMark = 22,
        DescriptionIsolationMark = 23,
        SwitchAsImage = 24,
        BackgroundListActive = 26,
        BackgroundListInactive = 25,
        BackgroundImages = 27,
    };
};

// Every parameter with its default.
struct BandwidthCellParameters : KnobHeadParameters, StatusImageParameters,
                                 DescriptionParameters, KeySwitchParameters, BackgroundListParameters {
    int spare5 = 0;              // stored, never read
    double value = std::numeric_limits<double>::infinity(); // +infinity is no value
    int alternateImage = -1;     // 1 shows image 1 of the alternate lists instead of the value
    std::wstring alternateListActive;
    std::wstring alternateListInactive;
    int decimals = 1;
    int keyCopyMark = 0;         // > 0 marked
    int descriptionIsolationMark = 0; // > 0 marked
};

// Stores the value of a known id (1 to 27) when the cell holds the id's kind; any other id or
// kind stores nothing and gives false.
bool SetBandwidthParameter(BandwidthCellParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The value shows unless the alternate image replaces it or there is no value (an infinity or
// NaN).
bool ShowsBandwidthValue(const BandwidthCellParameters& parameters);

// The image the status place shows: image 1 of the alternate lists when the alternate flag is 1,
// else the status image of the status lists; index -1 (no image) whenever the status index is -1.
struct BandwidthStatusImage {
    int index;
    const std::wstring& activeList;
    const std::wstring& inactiveList;
};
BandwidthStatusImage BandwidthStatus(const BandwidthCellParameters& parameters);

} // namespace qiro::cells

#pragma once

// The parameter table of the bandwidth/Q cells and whether their value shows, without any
// drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct BandwidthCellParameters {
    int stripIndex = 0;          // 1: parity picks "Bright" or "Dark"
    int useStripParity = 0;      // 2: not 0: the background suffix comes from the strip index
    int enabled = -1;            // 6
    std::wstring baseColour;     // 3
    std::wstring backgroundSuffix; // 4: used when id 2 is 0
    int spare5 = 0;              // 5: stored, never read
    double value = std::numeric_limits<double>::infinity(); // 7: +infinity is no value
    int statusImage = -1;        // 8: -1 no status image
    std::wstring statusListActive;   // 9
    std::wstring statusListInactive; // 10
    int alternateImage = -1;     // 11: 1 shows image 1 of the alternate lists instead of the value
    std::wstring alternateListActive;   // 12
    std::wstring alternateListInactive; // 13
    std::wstring description;    // 14
    std::wstring subDescription; // 15
    int switchState = -1;        // 16: 1 on, -1 none, else off
    std::wstring switchOffLabel; // 17: key label, or image-list name in image mode
    std::wstring switchOnLabel;  // 18
    int keyActive = 1;           // 19: 1 draws the key in colour
    int decimals = 1;            // 20
    int descriptionCopyMark = 0; // 21: > 0 marked
    int keyCopyMark = 0;         // 22: > 0 marked
    int descriptionIsolationMark = 0; // 23: > 0 marked
    int switchAsImage = 0;       // 24: not 0: the switch is an image
    std::wstring backgroundListActive;   // 26
    std::wstring backgroundListInactive; // 25
    int backgroundImages = 0;    // 27: not 0: background from image lists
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

#pragma once

// The member groups most knob cells hold, each at ids of the cell's own: the status image, the
// description, the key switch and the background image lists. A cell's parameters derive from
// the groups it has, so each member and its default is written once. Pure.

#include <string>

namespace qiro::cells {

struct StatusImageParameters {
    int statusImage = -1;        // -1 no status image
    std::wstring statusListActive;
    std::wstring statusListInactive;
};

struct DescriptionParameters {
    std::wstring description;
    std::wstring subDescription;
    int descriptionCopyMark = 0; // > 0 marked
};

struct KeySwitchParameters {
    int switchState = -1;        // 1 on, -1 none, else off
    std::wstring switchOffLabel; // key label, or image-list name in image mode
    std::wstring switchOnLabel;
    int keyActive = 1;           // 1 draws the key in colour
    int switchAsImage = 0;       // not 0: the switch is an image
};

struct BackgroundListParameters {
    std::wstring backgroundListActive;
    std::wstring backgroundListInactive;
    int backgroundImages = 0;    // not 0: background from image lists
};

} // namespace qiro::cells

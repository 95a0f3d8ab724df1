#pragma once

// The run of parameters the bus send and bus master cells share: the same members in the same
// order with the same defaults, at ids 26-33 of the send cell and 17-24 of the master cell.

#include <string>

namespace qiro::cells {

struct BusNamesAndImagesParameters {
    std::wstring userName;
    std::wstring description;
    std::wstring buttonListOff;
    std::wstring buttonListOn;
    int buttons = 0;                // not 0 shows the button images instead of function keys
    std::wstring backgroundListInactive;
    std::wstring backgroundListActive;
    int backgroundImages = 0;
};

} // namespace qiro::cells

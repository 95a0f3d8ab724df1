#pragma once

// The show list page's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::meters::showoverview {

struct ShowOverviewParameters {
    std::vector<int> columnWidths;          // 1: [0] the show list's name column, [1] the external one's
    std::vector<std::wstring> shows;        // 2
    int selectedShow = 0;                   // 3
    std::wstring loadedShowPath;            // 4
    int showDefaults = 0;                   // 5: the defaults button pressed, the first rows italic
    int defaultEntries = 0;                 // 6: italic rows at the head of the list
    std::wstring externalSwitch;            // 7: exactly "false" hides the external part
    std::vector<std::wstring> externalShows; // 8
    int selectedExternal = 0;               // 9
    int externalSelectors = 0;              // 10: at most 3 drawn
    int pressedSelector = 0;                // 11: 0-based
    double freeSpace = 0;                   // 12: MB
    double externalFreeSpace = 0;           // 13: MB
    int stored14 = 0;                       // 14
    int stored15 = 0;                       // 15
    int stored16 = 0;                       // 16
    std::wstring externalName;              // 17
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetShowOverviewParameter(ShowOverviewParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::meters::showoverview

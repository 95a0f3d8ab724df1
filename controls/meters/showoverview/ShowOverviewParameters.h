#pragma once

// The show list page's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::meters::showoverview {

// Parameter ids of the show list page, in the order of its parameter table.
struct ShowOverviewId {
    enum : std::int16_t {
        ColumnWidths = 1,
        ShowListEntries = 2,
        SelectedShow = 3,
        LoadedShowPath = 4,
        ShowDefaultsDisplayed = 5,
        DefaultEntries = 6,
        ExternalStorageSwitch = 7,
        ExternalListEntries = 8,
        SelectedExternalEntry = 9,
        ExternalSelectorButtons = 10,
        PressedExternalSelector = 11,
        ShowStorageFreeSpace = 12,
        ExternalStorageFreeSpace = 13,
        Stored14 = 14,
        Stored15 = 15,
        Stored16 = 16,
        ExternalStorageName = 17,
    };
};

struct ShowOverviewParameters {
    std::vector<int> columnWidths; // [0] the show list's name column, [1] the external one's
    std::vector<std::wstring> shows;
    int selectedShow = 0;
    std::wstring loadedShowPath;
    int showDefaults = 0;        // the defaults button pressed, the first rows italic
    int defaultEntries = 0;      // italic rows at the head of the list
    std::wstring externalSwitch; // exactly "false" hides the external part
    std::vector<std::wstring> externalShows;
    int selectedExternal = 0;
    int externalSelectors = 0;    // at most 3 drawn
    int pressedSelector = 0;      // 0-based
    double freeSpace = 0;         // MB
    double externalFreeSpace = 0; // MB
    int stored14 = 0;
    int stored15 = 0;
    int stored16 = 0;
    std::wstring externalName;
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetShowOverviewParameter(ShowOverviewParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

} // namespace qiro::meters::showoverview

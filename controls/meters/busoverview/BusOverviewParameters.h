#pragma once

// The bus overview's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/meters/BusStates.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::meters::busoverview {

using PanelValues = std::array<int, kBusesPerPanel>;

// The values of one panel of sixteen buses.
struct BusPanel {
    PanelValues levels{};        // 100-115 / 200-215: image index
    PanelValues offsetEnables{}; // 500-515 / 600-615
    PanelValues offsetValues{};  // 700-715 / 800-815
    int iconStates = 0;          // 2000 / 2001: packed
    int isolationStates = 0;     // 2002 / 2003: packed
    int onStates = 0;            // 2004 / 2005: packed
    int busTypes = 0;            // 2006 / 2007: packed, 0 AUX, 1 GRP, 2 and 3 nothing
    int stored = 0;              // 2008 / 2009: stored only
    int iconSecond = 0;          // 1101 / 1102
};

struct BusOverviewParameters {
    int borderActive = 0;     // 1
    int panel1Highlighted = 0; // 2
    int panel2Highlighted = 0; // 3
    int highestIndex = 0;      // 4: highest level image when an offset applies
    int frameFirst = 0;        // 6
    int busCount = 32;         // 10
    std::wstring list11;       // 11: drawn at (9, 34), image 0
    std::wstring list12;       // 12: drawn at (9, 79), image 1
    std::wstring list13;       // 13: the last bus number of panel 2
    int list13X = 79;          // 14
    int offsetMode = 0;        // 15
    int frameSecond = 0;       // 1100
    std::array<BusPanel, 2> panels{};
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetBusOverviewParameter(BusOverviewParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The last bus drawn in panel 2 (16 to 32): a count above 32 counts as 32, one below 17 draws
// no panel-2 bus.
int LastPanel2Bus(int busCount);

} // namespace qiro::meters::busoverview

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
    PanelValues levels{}; // image index
    PanelValues offsetEnables{};
    PanelValues offsetValues{};
    int iconStates = 0;      // packed
    int isolationStates = 0; // packed
    int onStates = 0;        // packed
    int busTypes = 0;        // packed, 0 AUX, 1 GRP, 2 and 3 nothing
    int stored = 0;          // stored only
    int iconSecond = 0;
};

// Parameter ids of the bus overview, in the order of its parameter table. A per-bus run holds
// the sixteen buses of one panel: bus k (0-15) of panel 1's levels is Panel1Levels + k.
struct BusOverviewId {
    enum : std::int16_t {
        BorderActive = 1,
        Panel1Highlighted = 2,
        Panel2Highlighted = 3,
        HighestLevelImage = 4,
        FrameStateFirst = 6,
        BusCount = 10,
        TopImageList = 11,
        BottomImageList = 12,
        LastBusNumberList = 13,
        LastBusNumberX = 14,
        OffsetMode = 15,
        Panel1Levels = 100,
        Panel2Levels = 200,
        Panel1OffsetEnables = 500,
        Panel2OffsetEnables = 600,
        Panel1OffsetValues = 700,
        Panel2OffsetValues = 800,
        FrameStateSecond = 1100,
        Panel1IconSecond = 1101,
        Panel2IconSecond = 1102,
        Panel1IconStates = 2000,
        Panel2IconStates = 2001,
        Panel1IsolationStates = 2002,
        Panel2IsolationStates = 2003,
        Panel1OnStates = 2004,
        Panel2OnStates = 2005,
        Panel1BusTypes = 2006,
        Panel2BusTypes = 2007,
        Panel1Stored = 2008,
        Panel2Stored = 2009,
    };
};

struct BusOverviewParameters {
    int borderActive = 0;
    int panel1Highlighted = 0;
    int panel2Highlighted = 0;
    int highestIndex = 0; // highest level image when an offset applies
    int frameFirst = 0;
    int busCount = 32;
    std::wstring list11; // drawn at (9, 34), image 0
    std::wstring list12; // drawn at (9, 79), image 1
    std::wstring list13; // the last bus number of panel 2
    int list13X = 79;
    int offsetMode = 0;
    int frameSecond = 0;
    std::array<BusPanel, 2> panels{};
};

// Stores a known id's value when the cell holds the id's kind; any other id or kind stores
// nothing and gives false.
bool SetBusOverviewParameter(BusOverviewParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The last bus drawn in panel 2 (16 to 32): a count above 32 counts as 32, one below 17 draws
// no panel-2 bus.
int LastPanel2Bus(int busCount);

} // namespace qiro::meters::busoverview

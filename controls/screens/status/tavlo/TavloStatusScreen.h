#pragma once

// The network status screen's parameter table, its state box, address texts and device-table
// rows, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the network status screen, in the order of its parameter table.
struct TavloStatusId {
    enum : std::int16_t {
        NetworkEnabled = 1,
        LinkState = 2,
        TavloAddress = 3,
        SerialNumberText = 4,
        IpAddressText = 5,
        ColumnWidths = 6,
        ColumnTitles = 7,
        FirstColumnTexts = 8,
        SecondColumnTexts = 9,
        ThirdColumnTexts = 10,
        RowActiveFlags = 11,
        SelectedRow = 12,
    };
};

// Every parameter of the screen with its default.
struct TavloStatusParameters {
    int networkEnabled = 0;             // 1: the network function is on
    int linkState = 0;                  // 1: connected, -2: acquiring an IP address
    int tavloAddress = -1;
    std::wstring serialNumber;
    std::wstring ipAddress;
    std::vector<int> columnWidths;
    std::vector<std::wstring> columnTitles;
    std::vector<std::wstring> firstColumn;  // one device row per entry
    std::vector<std::wstring> secondColumn; // last six characters shown
    std::vector<std::wstring> thirdColumn;
    std::vector<int> rowActive;         // non-zero: the row's text in "White"
    int selectedRow = 0;                // -1 no selected row
};

// Stores a known id's value (1 to 12) when the cell holds the id's kind; false otherwise.
bool SetTavloStatusParameter(TavloStatusParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

inline constexpr qiro::drawing::Box kStateBox{45, 21, 135, 41};

// How the state box looks: the palette names of its fill and text, the text, and whether it is
// the connected box (a 0x5A5A5A rectangle outlined in "Green").
struct StateBoxLook {
    std::wstring text;
    std::wstring fillColour;
    std::wstring textColour;
    bool connected = false;
    friend bool operator==(const StateBoxLook&, const StateBoxLook&) = default;
};
StateBoxLook TavloStateBox(const TavloStatusParameters& parameters);

// The address number, only when the network is on and the address is 0 or more.
std::optional<std::wstring> TavloAddressText(const TavloStatusParameters& parameters);

// The device rows: one per first-column entry, clamped to what an int holds.
int DeviceRowCount(const TavloStatusParameters& parameters);

// One shown row of the device table: its fill, the texts of its cells, its text colour. The
// cells lie in the fill's rectangle by the column widths (DrawTableRowTexts).
struct DeviceRow {
    int index = 0;
    qiro::drawing::Box fill;          // right and bottom exclusive
    bool outlined = false;            // the selected row: outlined in yellow
    bool active = false;              // text in "White", else "Grey 90"
    std::vector<std::wstring> cellTexts;
};

// Each cell's text keeps 2 px from its column's left edge.
inline constexpr int kDeviceCellInset = 2;

// The six rows the table shows, past the data included (drawn empty), and one text per column
// width; columns past the third and missing list entries are empty.
std::vector<DeviceRow> LayOutDeviceRows(const TavloStatusParameters& parameters);

} // namespace qiro::screens

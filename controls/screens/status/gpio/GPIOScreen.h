#pragma once

// The GPIO screen's parameter table and its two port tables: which location button is lit,
// whether the rows can be built, and the rows each table shows. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"
#include "qiro/drawing/RowWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

using qiro::drawing::TableRow;

// The columns of one port table, one entry per row in each, in the order of their ids (from
// UpperRowEntries for the upper table, from LowerRowEntries for the lower).
struct PortTable {
    std::vector<int> rows;               // one entry per row
    std::vector<int> second;             // drawn in decimal
    std::vector<std::wstring> third;
    std::vector<std::wstring> fourth;
    std::vector<std::wstring> fifth;
    std::vector<int> sixth;              // drawn in decimal
    std::vector<std::wstring> seventh;
    std::vector<std::wstring> first;
};

// Parameter ids of the GPIO screen, in the order of its parameter table.
struct GpioScreenId {
    enum : std::int16_t {
        Location = 1,
        ColumnTitles = 2,
        ColumnWidths = 3,
        SpareTexts4 = 4,
        UpperRowEntries = 5,
        UpperSecondCells = 6,
        UpperThirdCells = 7,
        UpperFourthCells = 8,
        UpperFifthCells = 9,
        UpperSixthCells = 10,
        UpperSeventhCells = 11,
        UpperFirstCells = 12,
        LowerRowEntries = 13,
        LowerSecondCells = 14,
        LowerThirdCells = 15,
        LowerFourthCells = 16,
        LowerFifthCells = 17,
        LowerSixthCells = 18,
        LowerSeventhCells = 19,
        LowerFirstCells = 20,
        UpperSelectedRow = 21,
        LowerSelectedRow = 22,
    };
};

// Every parameter of the screen with its default.
struct GpioScreenParameters {
    std::wstring location;               // "Local" lights LOCAL I/O, anything else STAGE BOX
    std::vector<std::wstring> titles;
    std::vector<int> widths;
    std::vector<std::wstring> stored4;   // stored, not drawn
    PortTable upper;
    PortTable lower;
    int upperSelected = 0;
    int lowerSelected = 0;
};

// Stores a known id's value (1 to 22) when the cell holds the id's kind; false otherwise.
bool SetGpioScreenParameter(GpioScreenParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Exactly "Local" (case included) lights the LOCAL I/O button.
bool LocalIoLit(const GpioScreenParameters& parameters);

// The rows of both tables are drawn only when each table's eight columns have one length.
bool PortTableEven(const PortTable& table);
bool PortRowsDrawn(const GpioScreenParameters& parameters);

// Row r's cell c: the first cell, the second in decimal, the third to fifth, the sixth in
// decimal, the seventh; any further column is empty.
std::wstring PortCellText(const PortTable& table, int row, std::size_t column);

// The number of rows a table has (its id 5 / 13 entries), as an int.
int PortRowCount(const PortTable& table);

// The upper and lower tables' boxes and row rectangles.
inline constexpr qiro::drawing::Box kUpperBox{5, 36, 625, 135};
inline constexpr qiro::drawing::Box kLowerBox{5, 139, 625, 240};
inline constexpr qiro::drawing::Box kUpperRows{4, 37, 624, 136};
inline constexpr qiro::drawing::Box kLowerRows{4, 140, 624, 241};

// The three rows a table shows in its row rectangle (one above the selected row, 25 px rows,
// the selected one 50 px), from 2 px right of the rectangle's left edge to its right edge.
std::vector<TableRow> LayOutPortRows(const PortTable& table, int selected, const qiro::drawing::Box& rowArea,
                                     std::size_t columns);

} // namespace qiro::screens

/*
 * Turns the network status screen's parameters into what its drawing needs, without drawing
 * anything. SetTavloStatusParameter stores each host value by id into one TavloStatusParameters,
 * and the other functions only read that struct. TavloStateBox picks the state box's text and
 * palette colour names, and TavloAddressText formats the address. LayOutDeviceRows hands the
 * shared table layout the row window shape, the table's x range and a cell-text callback, then
 * copies each laid-out row into a DeviceRow with its active flag.
 */
#include "TavloStatusScreen.h"

#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/RowWindow.h"

#include <algorithm>

namespace qiro::screens {

using qiro::drawing::ItemOrDefault;
using qiro::drawing::LastChars;
using qiro::drawing::LayOutTableRows;
using qiro::drawing::RowWindowShape;
using qiro::drawing::TableRow;

namespace {

constexpr int kTableLeft = 235;
constexpr int kTableRight = 620;
// The tests' fills start at y 44 and show six rows: 24 px for each unselected row and 48 px for
// the selected one.
constexpr RowWindowShape kRows{44, 6, 2, 24, 48};
// Keeps the last six characters of a second-column text, so "SN-0012345678A" shows as "45678A"
// while "AB" stays whole.
constexpr int kSerialChars = 6;

} // namespace

bool SetTavloStatusParameter(TavloStatusParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // An id outside 1 to 12, or a cell of another kind, returns false; the tests show the member
    // then keeps its old value.
    switch (id) {
    case TavloStatusId::NetworkEnabled: return cell.read(p.networkEnabled);
    case TavloStatusId::LinkState: return cell.read(p.linkState);
    case TavloStatusId::TavloAddress: return cell.read(p.tavloAddress);
    case TavloStatusId::SerialNumberText: return cell.read(p.serialNumber);
    case TavloStatusId::IpAddressText: return cell.read(p.ipAddress);
    case TavloStatusId::ColumnWidths: return cell.read(p.columnWidths);
    case TavloStatusId::ColumnTitles: return cell.read(p.columnTitles);
    case TavloStatusId::FirstColumnTexts: return cell.read(p.firstColumn);
    case TavloStatusId::SecondColumnTexts: return cell.read(p.secondColumn);
    case TavloStatusId::ThirdColumnTexts: return cell.read(p.thirdColumn);
    case TavloStatusId::RowActiveFlags: return cell.read(p.rowActive);
    case TavloStatusId::SelectedRow: return cell.read(p.selectedRow);
    default: return false;
    }
}

StateBoxLook TavloStateBox(const TavloStatusParameters& p)
{
    // Any value but 1 counts as off, so 2 also gives "disabled"; link -2 while on falls through to
    // the red branch below.
    if (p.networkEnabled != 1) {
        if (p.linkState == -2) return StateBoxLook{L"Acquiring IP...", L"Yellow", L"Black", false};
        return StateBoxLook{L"disabled", L"Red", L"Black", false};
    }
    if (p.linkState == 1) return StateBoxLook{L"ok", L"Grey 90", L"Green", true};
    return StateBoxLook{p.ipAddress.empty() ? L"disconnected" : L"error", L"Red", L"Black", false};
}

std::optional<std::wstring> TavloAddressText(const TavloStatusParameters& p)
{
    if (p.networkEnabled != 1 || p.tavloAddress < 0) return std::nullopt;
    return std::to_wstring(p.tavloAddress);
}

int DeviceRowCount(const TavloStatusParameters& p)
{
    // Clamped so the size_t-to-int cast cannot wrap for a list longer than an int holds.
    return static_cast<int>(std::min<std::size_t>(p.firstColumn.size(), 0x7FFFFFFF));
}

std::vector<DeviceRow> LayOutDeviceRows(const TavloStatusParameters& p)
{
    const int rows = DeviceRowCount(p);
    auto cellText = [&p](int index, std::size_t column) -> std::wstring {
        if (column == 0) return ItemOrDefault(p.firstColumn, index);
        if (column == 1) return LastChars(ItemOrDefault(p.secondColumn, index), kSerialChars);
        if (column == 2) return ItemOrDefault(p.thirdColumn, index);
        return {};
    };
    std::vector<DeviceRow> shown;
    for (TableRow& tableRow : LayOutTableRows(kRows, kTableLeft, kTableRight, p.selectedRow, rows,
                                              p.columnWidths.size(), cellText)) {
        DeviceRow row;
        row.index = tableRow.index;
        row.fill = tableRow.box;
        row.outlined = tableRow.selected;
        // A missing flag reads as 0, so rows past the end of rowActive are drawn inactive.
        row.active = ItemOrDefault(p.rowActive, tableRow.index) != 0;
        row.cellTexts = std::move(tableRow.cellTexts);
        shown.push_back(std::move(row));
    }
    return shown;
}

} // namespace qiro::screens

/*
 * Turns a console model name plus the assignment and colour-kind lists into the small bus cells of
 * the assignment grid. BusModelLayoutOf gives the model's bus count and list offsets. BusGridCells
 * walks buses 1 to total in rows of eight and decides for each whether it is dark, or faced fully
 * or by half, and in which colour kind. Plain buses, stereo pairs and extra buses read the
 * assignment list at different positions.
 */
#include "BusGrid.h"

#include "qiro/drawing/ConsoleModel.h"
#include "qiro/drawing/ListRead.h"

#include <optional>

namespace qiro::cells {

namespace {

// Cells are 8 by 5 on a 10 by 7 pitch, from (11, 22). A left half is 5 wide and a right half
// starts 3 in, so the halves overlap by 2.
constexpr int kBusesPerRow = 8;
constexpr int kFirstX = 11;
constexpr int kFirstY = 22;
constexpr int kColumnStep = 10;
constexpr int kRowStep = 7;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 5;
constexpr int kHalfWidth = 5;
constexpr int kRightPartLeft = 3;
// The three extras are added only to models of at most 24 buses.
constexpr int kExtraBuses = 3;
constexpr int kMostBusesForExtras = 24;

// Reads the list entry, or 0 when the index lies outside the list.
int EntryOr0(const std::vector<int>& list, long long index) { return qiro::drawing::ItemOr(list, index, 0); }

} // namespace

BusModelLayout BusModelLayoutOf(const std::wstring& model)
{
    using qiro::drawing::ConsoleModel;
    const std::optional<ConsoleModel> known = qiro::drawing::ConsoleModelOf(model);
    // An unknown name gets all zeros, so the grid has no buses; the trailing return covers model
    // values outside the switch.
    if (!known) return BusModelLayout{};
    switch (*known) {
    case ConsoleModel::Ky1: return BusModelLayout{24, 0, 0};
    case ConsoleModel::Ky2k:
    case ConsoleModel::Ky3k: return BusModelLayout{24, 32, 40};
    case ConsoleModel::Ky2:
    case ConsoleModel::Ky2h:
    case ConsoleModel::Ky4:
    case ConsoleModel::Ky4h:
    case ConsoleModel::Ky5k:
    case ConsoleModel::Ky6:
    case ConsoleModel::Ky6h:
    case ConsoleModel::Ky7k: return BusModelLayout{32, 32, 0};
    }
    return BusModelLayout{};
}

std::vector<BusGridCell> BusGridCells(const std::wstring& model, bool extraBuses, bool stereoPairs,
                                      const std::vector<int>& assigned, const std::vector<int>& colourKinds)
{
    const BusModelLayout layout = BusModelLayoutOf(model);
    std::vector<BusGridCell> cells;
    if (layout.busCount == 0) return cells;
    // A 24-bus model with extras has 27 cells, while a 32-bus model stays at 32.
    const int total = layout.busCount + (extraBuses && layout.busCount <= kMostBusesForExtras ? kExtraBuses : 0);
    // Right channels count as listed only when the list is more than twice the offset long: 65
    // entries for offset 32, or any non-empty list for offset 0. The product is taken in 64 bits.
    const bool rightChannelsListed = 2LL * layout.rightChannelOffset < static_cast<long long>(assigned.size());
    const long long kindCount = static_cast<long long>(colourKinds.size());
    cells.reserve(static_cast<std::size_t>(total));
    int x = kFirstX;
    int y = kFirstY;
    for (int i = 1; i <= total; ++i) {
        BusGridCell bus;
        bus.cell = Box{x, y, x + kCellWidth, y + kCellHeight};
        const bool extra = i > layout.busCount;
        long long kindIndex = i - 1;
        // A stereo pair reads its left channel at i-1 and its right at offset+i-1; extra buses
        // never take this path.
        if (stereoPairs && !extra && rightChannelsListed) {
            const int left = EntryOr0(assigned, i - 1);
            const int right = EntryOr0(assigned, layout.rightChannelOffset + i - 1);
            if (left == 1 && right == 1) {
                bus.face = bus.cell;
            } else if (left == 0 && right == 0) {
                bus.panDark = true;
            } else if (left == 1 && right == 0) {
                bus.panDark = true;
                bus.face = Box{x, y, x + kHalfWidth, y + kCellHeight};
            } else {
                bus.panDark = true;
                bus.face = Box{x + kRightPartLeft, y, x + kCellWidth, y + kCellHeight};
            }
        } else {
            // When right channels are listed, extras read past the extra offset: with offset 40,
            // bus 25 reads entry 64 and its colour kind from the same index. Otherwise each bus
            // reads entry i-1.
            const long long j = extra && rightChannelsListed ? layout.extraBusOffset + i - 1LL : i - 1LL;
            kindIndex = j;
            if (EntryOr0(assigned, j) == 0) {
                bus.panDark = true;
            } else {
                bus.face = bus.cell;
            }
        }
        if (bus.face) {
            const int kind = EntryOr0(colourKinds, kindIndex);
            // The kind must exist for both the bus number and its index and lie within 0-3.
            // Otherwise the face is dropped and only the dark fill, if set, remains.
            const bool kindKnown = i <= kindCount && kindIndex < kindCount && kind >= 0 && kind < kBusColourKinds;
            if (kindKnown) {
                bus.colourKind = kind;
            } else {
                bus.face.reset();
            }
        }
        cells.push_back(bus);
        // After every eighth bus the next row starts, so bus 9 sits at (11, 29).
        if (i % kBusesPerRow == 0) {
            y += kRowStep;
            x = kFirstX;
        } else {
            x += kColumnStep;
        }
    }
    return cells;
}

} // namespace qiro::cells

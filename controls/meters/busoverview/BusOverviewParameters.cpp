/*
 * Turns a parameter id and its value cell into a store on one member of BusOverviewParameters. The
 * six per-bus runs are tried first, each through ReadBusValue, and the remaining single ids go
 * through the switch. Both paths return cell.read's result, so an id whose cell holds the wrong
 * kind gives false. An id that matches nothing gives false without touching any member.
 */
#include "BusOverviewParameters.h"

namespace qiro::meters::busoverview {

namespace {

// Ids base .. base + 15 of one per-bus array.
bool ReadBusValue(PanelValues& values, int base, int id, const qiro::ValueCell& cell, bool& known)
{
    // Ids below base or at base + kBusesPerPanel and above belong to another run, so false lets
    // the caller try the next one. For example, id 203 with base 200 lands in slot 3.
    if (id < base || id >= base + kBusesPerPanel) return false;
    // known carries whether the cell held an int. The return value only says the id belonged to
    // this run.
    known = cell.read(values[static_cast<size_t>(id - base)]);
    return true;
}

} // namespace

// The panel references are taken once, because both the run lookups and the switch cases write
// into the same two panels.
bool SetBusOverviewParameter(BusOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    bool known = false;
    BusPanel& one = p.panels[0];
    BusPanel& two = p.panels[1];
    // The runs' ranges do not overlap, so at most one call claims the id and the || chain stops
    // there.
    if (ReadBusValue(one.levels, BusOverviewId::Panel1Levels, id, cell, known) ||
        ReadBusValue(two.levels, BusOverviewId::Panel2Levels, id, cell, known) ||
        ReadBusValue(one.offsetEnables, BusOverviewId::Panel1OffsetEnables, id, cell, known) ||
        ReadBusValue(two.offsetEnables, BusOverviewId::Panel2OffsetEnables, id, cell, known) ||
        ReadBusValue(one.offsetValues, BusOverviewId::Panel1OffsetValues, id, cell, known) ||
        ReadBusValue(two.offsetValues, BusOverviewId::Panel2OffsetValues, id, cell, known)) {
        // A per-bus id whose cell holds the wrong kind ends here with false. It never reaches the
        // switch.
        return known;
    }
    switch (id) {
    case BusOverviewId::BorderActive: return cell.read(p.borderActive);
    case BusOverviewId::Panel1Highlighted: return cell.read(p.panel1Highlighted);
    case BusOverviewId::Panel2Highlighted: return cell.read(p.panel2Highlighted);
    case BusOverviewId::HighestLevelImage: return cell.read(p.highestIndex);
    case BusOverviewId::FrameStateFirst: return cell.read(p.frameFirst);
    case BusOverviewId::BusCount: return cell.read(p.busCount);
    case BusOverviewId::TopImageList: return cell.read(p.list11);
    case BusOverviewId::BottomImageList: return cell.read(p.list12);
    case BusOverviewId::LastBusNumberList: return cell.read(p.list13);
    case BusOverviewId::LastBusNumberX: return cell.read(p.list13X);
    case BusOverviewId::OffsetMode: return cell.read(p.offsetMode);
    case BusOverviewId::FrameStateSecond: return cell.read(p.frameSecond);
    case BusOverviewId::Panel1IconSecond: return cell.read(one.iconSecond);
    case BusOverviewId::Panel2IconSecond: return cell.read(two.iconSecond);
    case BusOverviewId::Panel1IconStates: return cell.read(one.iconStates);
    case BusOverviewId::Panel2IconStates: return cell.read(two.iconStates);
    case BusOverviewId::Panel1IsolationStates: return cell.read(one.isolationStates);
    case BusOverviewId::Panel2IsolationStates: return cell.read(two.isolationStates);
    case BusOverviewId::Panel1OnStates: return cell.read(one.onStates);
    case BusOverviewId::Panel2OnStates: return cell.read(two.onStates);
    case BusOverviewId::Panel1BusTypes: return cell.read(one.busTypes);
    case BusOverviewId::Panel2BusTypes: return cell.read(two.busTypes);
    case BusOverviewId::Panel1Stored: return cell.read(one.stored);
    case BusOverviewId::Panel2Stored: return cell.read(two.stored);
    // Gaps in the table, such as 5, 7-9 or 16-99, fall here.
    default: return false;
    }
}

// Only the upper end is clamped. A count of 16, 0 or -5 comes back unchanged, and any value below
// 17 leaves Paint's panel-2 loop empty.
int LastPanel2Bus(int busCount) { return busCount > 32 ? 32 : busCount; }

} // namespace qiro::meters::busoverview

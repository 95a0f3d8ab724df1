#include "BusOverviewParameters.h"

namespace qiro::meters::busoverview {

namespace {

// Ids base .. base + 15 of one per-bus array.
bool ReadBusValue(PanelValues& values, int base, int id, const qiro::ValueCell& cell, bool& known)
{
    if (id < base || id >= base + kBusesPerPanel) return false;
    known = cell.read(values[static_cast<size_t>(id - base)]);
    return true;
}

} // namespace

bool SetBusOverviewParameter(BusOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    bool known = false;
    BusPanel& one = p.panels[0];
    BusPanel& two = p.panels[1];
    if (ReadBusValue(one.levels, 100, id, cell, known) || ReadBusValue(two.levels, 200, id, cell, known) ||
        ReadBusValue(one.offsetEnables, 500, id, cell, known) || ReadBusValue(two.offsetEnables, 600, id, cell, known) ||
        ReadBusValue(one.offsetValues, 700, id, cell, known) || ReadBusValue(two.offsetValues, 800, id, cell, known)) {
        return known;
    }
    switch (id) {
    case 1: return cell.read(p.borderActive);
    case 2: return cell.read(p.panel1Highlighted);
    case 3: return cell.read(p.panel2Highlighted);
    case 4: return cell.read(p.highestIndex);
    case 6: return cell.read(p.frameFirst);
    case 10: return cell.read(p.busCount);
    case 11: return cell.read(p.list11);
    case 12: return cell.read(p.list12);
    case 13: return cell.read(p.list13);
    case 14: return cell.read(p.list13X);
    case 15: return cell.read(p.offsetMode);
    case 1100: return cell.read(p.frameSecond);
    case 1101: return cell.read(one.iconSecond);
    case 1102: return cell.read(two.iconSecond);
    case 2000: return cell.read(one.iconStates);
    case 2001: return cell.read(two.iconStates);
    case 2002: return cell.read(one.isolationStates);
    case 2003: return cell.read(two.isolationStates);
    case 2004: return cell.read(one.onStates);
    case 2005: return cell.read(two.onStates);
    case 2006: return cell.read(one.busTypes);
    case 2007: return cell.read(two.busTypes);
    case 2008: return cell.read(one.stored);
    case 2009: return cell.read(two.stored);
    default: return false;
    }
}

int LastPanel2Bus(int busCount) { return busCount > 32 ? 32 : busCount; }

} // namespace qiro::meters::busoverview

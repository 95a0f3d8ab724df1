#include "ShowOverviewParameters.h"

namespace qiro::meters::showoverview {

bool SetShowOverviewParameter(ShowOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.columnWidths);
    case 2: return cell.read(p.shows);
    case 3: return cell.read(p.selectedShow);
    case 4: return cell.read(p.loadedShowPath);
    case 5: return cell.read(p.showDefaults);
    case 6: return cell.read(p.defaultEntries);
    case 7: return cell.read(p.externalSwitch);
    case 8: return cell.read(p.externalShows);
    case 9: return cell.read(p.selectedExternal);
    case 10: return cell.read(p.externalSelectors);
    case 11: return cell.read(p.pressedSelector);
    case 12: return cell.read(p.freeSpace);
    case 13: return cell.read(p.externalFreeSpace);
    case 14: return cell.read(p.stored14);
    case 15: return cell.read(p.stored15);
    case 16: return cell.read(p.stored16);
    case 17: return cell.read(p.externalName);
    default: return false;
    }
}

} // namespace qiro::meters::showoverview

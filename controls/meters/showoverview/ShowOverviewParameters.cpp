/*
 * Routes one incoming value of the show list page into the matching field of a
 * ShowOverviewParameters record, chosen by its parameter id. The actual storing is left to
 * ValueCell::read, so whether a value lands depends on the cell holding the kind that field
 * expects.
 */
#include "ShowOverviewParameters.h"

namespace qiro::meters::showoverview {

// Returns whatever the cell's read gives, so a known id with a mismatched kind reports false. No
// range check happens here: any int, text or list the cell holds is stored as it is.
bool SetShowOverviewParameter(ShowOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case ShowOverviewId::ColumnWidths: return cell.read(p.columnWidths);
    case ShowOverviewId::ShowListEntries: return cell.read(p.shows);
    case ShowOverviewId::SelectedShow: return cell.read(p.selectedShow);
    case ShowOverviewId::LoadedShowPath: return cell.read(p.loadedShowPath);
    case ShowOverviewId::ShowDefaultsDisplayed: return cell.read(p.showDefaults);
    case ShowOverviewId::DefaultEntries: return cell.read(p.defaultEntries);
    case ShowOverviewId::ExternalStorageSwitch: return cell.read(p.externalSwitch);
    case ShowOverviewId::ExternalListEntries: return cell.read(p.externalShows);
    case ShowOverviewId::SelectedExternalEntry: return cell.read(p.selectedExternal);
    case ShowOverviewId::ExternalSelectorButtons: return cell.read(p.externalSelectors);
    case ShowOverviewId::PressedExternalSelector: return cell.read(p.pressedSelector);
    case ShowOverviewId::ShowStorageFreeSpace: return cell.read(p.freeSpace);
    case ShowOverviewId::ExternalStorageFreeSpace: return cell.read(p.externalFreeSpace);
    case ShowOverviewId::Stored14: return cell.read(p.stored14);
    case ShowOverviewId::Stored15: return cell.read(p.stored15);
    case ShowOverviewId::Stored16: return cell.read(p.stored16);
    case ShowOverviewId::ExternalStorageName: return cell.read(p.externalName);
    // Ids of 0 or less and ids from 18 upward land here, and no field is written.
    default: return false;
    }
}

} // namespace qiro::meters::showoverview

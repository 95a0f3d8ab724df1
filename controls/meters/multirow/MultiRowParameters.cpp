/*
 * Routes an id to a field of MultiRowParameters. Selection, layout, titles and the field flag are
 * matched by name; every other id goes through SetGroup's arithmetic over the per-meter arrays.
 */
#include "MultiRowParameters.h"

namespace qiro::meters::multirow {

namespace {

// Groups of ten from Row1Levels to Row3Overloads: three rows of levels, labels, peaks, frame
// marks and overloads.
bool SetGroup(MultiRowParameters& p, int id, const qiro::ValueCell& cell)
{
    // Ids form blocks of ten with the row cycling fastest: Row1Levels + 23 is group 2, slot 3, so
    // rows[2].levels[3]. group / 3 then picks levels, labels, peaks, frame marks or overloads.
    const int group = (id - MultiRowId::Row1Levels) / 10; // 0 .. 14
    const int slot = (id - MultiRowId::Row1Levels) % 10;
    // Slots 8 and 9 of each block, and ids outside the span, are refused before any index is used.
    if (id < MultiRowId::Row1Levels || id >= MultiRowId::Row3Overloads + kMeters || slot >= kMeters) return false;
    MeterRow& row = p.rows[static_cast<size_t>(group % kRows)];
    const auto at = static_cast<size_t>(slot);
    switch (group / kRows) {
    case 0: return cell.read(row.levels[at]);
    case 1: return cell.read(row.labels[at]);
    case 2: return cell.read(row.peaks[at]);
    case 3: return cell.read(row.frameMarks[at]);
    default: return cell.read(row.overloads[at]);
    }
}

} // namespace

bool SetMultiRowParameter(MultiRowParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case MultiRowId::Row1Selected:
    case MultiRowId::Row2Selected:
    case MultiRowId::Row3Selected:
        return cell.read(p.rows[static_cast<size_t>(id - MultiRowId::Row1Selected)].selected);
    case MultiRowId::Layout: return cell.read(p.layout);
    case MultiRowId::Row1Title:
    case MultiRowId::Row2Title:
    case MultiRowId::Row3Title: return cell.read(p.rows[static_cast<size_t>(id - MultiRowId::Row1Title)].title);
    case MultiRowId::FieldFlag: return cell.read(p.whiteField);
    default: return SetGroup(p, id, cell);
    }
}

} // namespace qiro::meters::multirow

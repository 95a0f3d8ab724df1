#include "MultiRowParameters.h"

namespace qiro::meters::multirow {

namespace {

// Groups of ten from 10 to 157: three rows of levels, labels, peaks, frame marks and overloads.
bool SetGroup(MultiRowParameters& p, int id, const qiro::ValueCell& cell)
{
    const int group = id / 10 - 1; // 0 .. 14
    const int slot = id % 10;
    if (id < 10 || id > 157 || slot >= kMeters) return false;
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
    case 1:
    case 2:
    case 3: return cell.read(p.rows[static_cast<size_t>(id - 1)].selected);
    case 4: return cell.read(p.layout);
    case 5:
    case 6:
    case 7: return cell.read(p.rows[static_cast<size_t>(id - 5)].title);
    case 158: return cell.read(p.whiteField);
    default: return SetGroup(p, id, cell);
    }
}

} // namespace qiro::meters::multirow

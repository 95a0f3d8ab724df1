#include "PanOverviewParameters.h"

#include "qiro/meters/BusStates.h"
#include "qiro/meters/FlagCell.h"

namespace qiro::meters::panoverview {

bool SetPanOverviewParameter(PanOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= 24 && id <= 31) return cell.read(p.fxStates[static_cast<size_t>(id - 24)]);
    if (id >= 33 && id <= 39) return cell.read(p.iconStates[static_cast<size_t>(id - 33)]);
    switch (id) {
    case 1: return cell.read(p.positionKind);
    case 2: return cell.read(p.insertLit);
    case 3: return ReadFlag(cell, p.delayLit);
    case 4: return cell.read(p.stereoMode);
    case 5: return cell.read(p.panPosition);
    case 6: return cell.read(p.positionInColour);
    case 7: return cell.read(p.stereoLit);
    case 8: return cell.read(p.centreLit);
    case 9: return cell.read(p.phaseLit);
    case 10: return cell.read(p.balancePosition);
    case 20: return cell.read(p.borderActive);
    case 21: return cell.read(p.highlighted);
    case 22: return cell.read(p.stored22);
    case 23: return cell.read(p.insertText);
    case 32: return cell.read(p.frameFirst);
    case 40: return cell.read(p.frameSecond);
    case 41: return cell.read(p.iconSecond);
    case 42: return cell.read(p.positionIsolated);
    case 43: return cell.read(p.centreIsolated);
    case 44: return cell.read(p.lrIsolated);
    case 45: return cell.read(p.lcrIsolated);
    case 46: return cell.read(p.insertIsolated);
    case 47: return cell.read(p.delayIsolated);
    case 48: return cell.read(p.phaseIsolated);
    default: return false;
    }
}

InsertChoice ChooseInsert(const PanOverviewParameters& p)
{
    const bool lit = p.insertLit != 0;
    if (p.insertText.empty()) return {InsertKind::Plain, lit};
    if (p.insertText.find(L"DynamicEQ") != std::wstring::npos) return {InsertKind::DynamicEq, lit};
    const auto unit = LeadingFxUnit(p.insertText);
    return {InsertKind::Fx, lit && unit && p.fxStates[static_cast<size_t>(*unit - 1)] == 1};
}

} // namespace qiro::meters::panoverview

/*
 * Turns incoming id and cell pairs into the bus pan overview's parameter values and chooses the
 * insert image from them. The setter handles the FX unit and icon state runs by their offset from
 * the first id, then single ids by a switch; it returns what the cell read returns, so a cell of
 * the wrong kind gives false. ChooseInsert reads what the setter stored: the insert text, the
 * insert lit flag and the FX unit states.
 */
#include "PanOverviewParameters.h"

#include "qiro/meters/BusStates.h"
#include "qiro/meters/FlagCell.h"

namespace qiro::meters::panoverview {

bool SetPanOverviewParameter(PanOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Ids 24-31: id 27, for example, goes to fxStates[3], unit 4.
    if (id >= PanOverviewId::FxUnitStates && id < PanOverviewId::FxUnitStates + kFxUnits) {
        return cell.read(p.fxStates[static_cast<size_t>(id - PanOverviewId::FxUnitStates)]);
    }
    // Ids 33-39, one index each.
    if (id >= PanOverviewId::IconStates && id < PanOverviewId::IconStates + kIconStates) {
        return cell.read(p.iconStates[static_cast<size_t>(id - PanOverviewId::IconStates)]);
    }
    switch (id) {
    case PanOverviewId::PositionKind: return cell.read(p.positionKind);
    case PanOverviewId::InsertLit: return cell.read(p.insertLit);
    // Only this id goes through ReadFlag, into a bool.
    case PanOverviewId::DelayLit: return ReadFlag(cell, p.delayLit);
    case PanOverviewId::StereoMode: return cell.read(p.stereoMode);
    case PanOverviewId::PanPosition: return cell.read(p.panPosition);
    case PanOverviewId::PositionInColour: return cell.read(p.positionInColour);
    case PanOverviewId::LrOrLcrLit: return cell.read(p.stereoLit);
    case PanOverviewId::CentreOutLit: return cell.read(p.centreLit);
    case PanOverviewId::PhaseLit: return cell.read(p.phaseLit);
    case PanOverviewId::BalancePosition: return cell.read(p.balancePosition);
    case PanOverviewId::BorderActive: return cell.read(p.borderActive);
    case PanOverviewId::FrameHighlighted: return cell.read(p.highlighted);
    case PanOverviewId::Stored22: return cell.read(p.stored22);
    case PanOverviewId::InsertText: return cell.read(p.insertText);
    case PanOverviewId::FrameStateFirst: return cell.read(p.frameFirst);
    case PanOverviewId::FrameStateSecond: return cell.read(p.frameSecond);
    case PanOverviewId::IconSecond: return cell.read(p.iconSecond);
    case PanOverviewId::PositionIsolated: return cell.read(p.positionIsolated);
    case PanOverviewId::CentreOutIsolated: return cell.read(p.centreIsolated);
    case PanOverviewId::LrIsolated: return cell.read(p.lrIsolated);
    case PanOverviewId::LcrIsolated: return cell.read(p.lcrIsolated);
    case PanOverviewId::InsertIsolated: return cell.read(p.insertIsolated);
    case PanOverviewId::DelayIsolated: return cell.read(p.delayIsolated);
    case PanOverviewId::PhaseIsolated: return cell.read(p.phaseIsolated);
    // Ids 11-19, below 1 and above 48 fall here.
    default: return false;
    }
}

InsertChoice ChooseInsert(const PanOverviewParameters& p)
{
    const bool lit = p.insertLit != 0;
    // With no insert text the plain image is used, lit as insertLit says.
    if (p.insertText.empty()) return {InsertKind::Plain, lit};
    // "DynamicEQ" anywhere in the text chooses the dynamic EQ image.
    if (p.insertText.find(L"DynamicEQ") != std::wstring::npos) return {InsertKind::DynamicEq, lit};
    const auto unit = LeadingFxUnit(p.insertText);
    // FX is lit only when insertLit is set, the text starts with a unit 1-8 and that unit's state
    // is exactly 1; unit 3 reads fxStates[2].
    return {InsertKind::Fx, lit && unit && p.fxStates[static_cast<size_t>(*unit - 1)] == 1};
}

} // namespace qiro::meters::panoverview

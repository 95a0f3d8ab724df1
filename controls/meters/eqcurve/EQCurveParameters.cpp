/*
 * Routes a parameter id and its value cell to one member of EQCurveParameters. It also says which
 * ids change the computed curve and which names ask for the compact layout. The four band runs are
 * tested first by range, since each covers four consecutive ids. Every other id is matched
 * exactly, and an unmatched id returns false without touching the parameters. Flag ids go through
 * ReadFlag, while other members are read directly by the cell, and the read's result is returned
 * unchanged.
 */
#include "EQCurveParameters.h"

#include "qiro/meters/FlagCell.h"

namespace qiro::eqcurve {

using qiro::meters::ReadFlag;

namespace {

// Writes the cell into element band of values. band is an offset that InBandRun has already placed
// in 0 to kParameterBands - 1, so the index stays inside the array.
template <class T>
bool ReadBand(const qiro::ValueCell& cell, std::array<T, kParameterBands>& values, int band)
{
    return cell.read(values[static_cast<size_t>(band)]);
}

// The id is one of the four band ids from first on.
bool InBandRun(int id, int first) { return id >= first && id < first + kParameterBands; }

} // namespace

// Example: id 72 misses the frequency run 50-53 and the Q run 60-63, lands in the gain run 70-73
// and so writes gain[2]. Ids 54-59, 64-69 and 74-79 fall in no run and match no case, so they
// return false.
bool SetEQCurveParameter(EQCurveParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (InBandRun(id, EQCurveId::BandFrequencies)) return ReadBand(cell, p.frequency, id - EQCurveId::BandFrequencies);
    if (InBandRun(id, EQCurveId::BandQs)) return ReadBand(cell, p.q, id - EQCurveId::BandQs);
    if (InBandRun(id, EQCurveId::BandGains)) return ReadBand(cell, p.gain, id - EQCurveId::BandGains);
    // The flag run ends at 83, so the isolation ids 84-87 reach the switch below instead of a
    // band.
    if (InBandRun(id, EQCurveId::BandFlags)) return ReadBand(cell, p.flag, id - EQCurveId::BandFlags);
    switch (id) {
    case EQCurveId::LowShelf: return ReadFlag(cell, p.lowShelf);
    case EQCurveId::ControlName: return cell.read(p.name);
    case EQCurveId::Colour4: return cell.read(p.colour4);
    case EQCurveId::Flag5: return ReadFlag(cell, p.flag5);
    case EQCurveId::BellCount: return cell.read(p.bellCount);
    case EQCurveId::Colour7: return cell.read(p.colour7);
    case EQCurveId::FlaggedCurveColour: return cell.read(p.flaggedColour);
    case EQCurveId::Colour9: return cell.read(p.colour9);
    case EQCurveId::Flag10: return ReadFlag(cell, p.flag10);
    case EQCurveId::DisplayRange: return cell.read(p.range);
    case EQCurveId::LowestFrequency: return cell.read(p.lowestFrequency);
    case EQCurveId::DrawStrokes: return ReadFlag(cell, p.strokes);
    case EQCurveId::StrokePitch: return cell.read(p.strokePitch);
    case EQCurveId::HighShelf: return ReadFlag(cell, p.highShelf);
    case EQCurveId::SeparateSums: return ReadFlag(cell, p.separateSums);
    case EQCurveId::HighestFrequency: return cell.read(p.highestFrequency);
    case EQCurveId::ScaleBaseFrequency: return cell.read(p.scaleBase);
    case EQCurveId::DbScaleStep: return cell.read(p.scaleStep);
    case EQCurveId::Flag22: return ReadFlag(cell, p.flag22);
    case EQCurveId::BorderActive: return cell.read(p.borderActive);
    case EQCurveId::SelectedBandHighlight: return ReadFlag(cell, p.highlight);
    case EQCurveId::LowCutFrequency: return cell.read(p.lowCut);
    case EQCurveId::HighCutFrequency: return cell.read(p.highCut);
    case EQCurveId::LowCutOn: return ReadFlag(cell, p.lowCutOn);
    case EQCurveId::HighCutOn: return ReadFlag(cell, p.highCutOn);
    case EQCurveId::SelectedBand: return cell.read(p.selectedBand);
    case EQCurveId::WhiteFrame: return ReadFlag(cell, p.whiteFrame);
    case EQCurveId::IsolationCopyStateFirst: return cell.read(p.copyState);
    case EQCurveId::IsolationCopyIconFirst: return cell.read(p.iconState);
    case EQCurveId::IsolationCopyStateSecond: return cell.read(p.isolationState);
    case EQCurveId::IsolationCopyIconSecond: return cell.read(p.isolationIconState);
    case EQCurveId::IsolationMarker: return cell.read(p.isolationMarker);
    case EQCurveId::Text: return cell.read(p.text);
    default: return false;
    }
}

// DisplayRange is not in this set. The range is applied when strokes are made from the curve,
// because CurveStrokes takes parameters.range at paint time, so a range change needs no
// recomputation.
bool ShapesCurve(std::int16_t id)
{
    return InBandRun(id, EQCurveId::BandFrequencies) || InBandRun(id, EQCurveId::BandQs) ||
           InBandRun(id, EQCurveId::BandGains) || InBandRun(id, EQCurveId::BandFlags) ||
           id == EQCurveId::LowestFrequency || id == EQCurveId::SeparateSums || id == EQCurveId::HighestFrequency;
}

// A case-sensitive substring search: "Input Small EQ 2" matches, "small eq" does not, and an empty
// name is never compact.
bool IsCompact(const std::wstring& name) { return name.find(L"Small EQ") != std::wstring::npos; }

} // namespace qiro::eqcurve

#include "EQCurveParameters.h"

#include "qiro/meters/FlagCell.h"

namespace qiro::eqcurve {

using qiro::meters::ReadFlag;

namespace {

template <class T>
bool ReadBand(const qiro::ValueCell& cell, std::array<T, kParameterBands>& values, int band)
{
    return cell.read(values[static_cast<size_t>(band)]);
}

} // namespace

bool SetEQCurveParameter(EQCurveParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= 50 && id <= 53) return ReadBand(cell, p.frequency, id - 50);
    if (id >= 60 && id <= 63) return ReadBand(cell, p.q, id - 60);
    if (id >= 70 && id <= 73) return ReadBand(cell, p.gain, id - 70);
    if (id >= 80 && id <= 83) return ReadBand(cell, p.flag, id - 80);
    switch (id) {
    case 2: return ReadFlag(cell, p.lowShelf);
    case 3: return cell.read(p.name);
    case 4: return cell.read(p.colour4);
    case 5: return ReadFlag(cell, p.flag5);
    case 6: return cell.read(p.bellCount);
    case 7: return cell.read(p.colour7);
    case 8: return cell.read(p.flaggedColour);
    case 9: return cell.read(p.colour9);
    case 10: return ReadFlag(cell, p.flag10);
    case 11: return cell.read(p.range);
    case 12: return cell.read(p.lowestFrequency);
    case 13: return ReadFlag(cell, p.strokes);
    case 14: return cell.read(p.strokePitch);
    case 16: return ReadFlag(cell, p.highShelf);
    case 17: return ReadFlag(cell, p.separateSums);
    case 18: return cell.read(p.highestFrequency);
    case 19: return cell.read(p.scaleBase);
    case 20: return cell.read(p.scaleStep);
    case 22: return ReadFlag(cell, p.flag22);
    case 40: return cell.read(p.borderActive);
    case 41: return ReadFlag(cell, p.highlight);
    case 42: return cell.read(p.lowCut);
    case 43: return cell.read(p.highCut);
    case 44: return ReadFlag(cell, p.lowCutOn);
    case 45: return ReadFlag(cell, p.highCutOn);
    case 46: return cell.read(p.selectedBand);
    case 47: return ReadFlag(cell, p.whiteFrame);
    case 48: return cell.read(p.copyState);
    case 49: return cell.read(p.iconState);
    case 84: return cell.read(p.isolationState);
    case 85: return cell.read(p.isolationIconState);
    case 86: return cell.read(p.isolationMarker);
    case 87: return cell.read(p.text);
    default: return false;
    }
}

bool ShapesCurve(std::int16_t id)
{
    return (id >= 50 && id <= 53) || (id >= 60 && id <= 63) || (id >= 70 && id <= 73) || (id >= 80 && id <= 83) ||
           id == 12 || id == 17 || id == 18;
}

bool IsCompact(const std::wstring& name) { return name.find(L"Small EQ") != std::wstring::npos; }

} // namespace qiro::eqcurve

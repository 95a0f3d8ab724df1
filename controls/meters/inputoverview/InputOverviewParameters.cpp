#include "InputOverviewParameters.h"

#include "qiro/meters/BusStates.h"

#include <climits>

namespace qiro::meters::inputoverview {

bool SetInputOverviewParameter(InputOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= 3 && id <= 5) return cell.read(p.gainByKind[static_cast<size_t>(id - 3)]);
    if (id >= 26 && id <= 33) return cell.read(p.fxStates[static_cast<size_t>(id - 26)]);
    if (id >= 36 && id <= 39) return cell.read(p.iconStates[static_cast<size_t>(id - 36)]);
    switch (id) {
    case 1: return cell.read(p.inputKind);
    case 2: return cell.read(p.stored2);
    case 6: return cell.read(p.stored6);
    case 7: return cell.read(p.trim);
    case 8: return cell.read(p.trimShown);
    case 9: return cell.read(p.phase);
    case 10: return cell.read(p.phaseShown);
    case 11: return cell.read(p.touchField);
    case 12: return cell.read(p.touchFieldShown);
    case 13: return cell.read(p.pad);
    case 14: return cell.read(p.padShown);
    case 15: return cell.read(p.filter);
    case 16: return cell.read(p.filterShown);
    case 17: return cell.read(p.phantom);
    case 18: return cell.read(p.phantomShown);
    case 21: return cell.read(p.delay);
    case 22: return cell.read(p.borderActive);
    case 23: return cell.read(p.highlighted);
    case 24: return cell.read(p.fxText1);
    case 25: return cell.read(p.fxText2);
    case 34: return cell.read(p.frameFirst);
    case 35: return cell.read(p.stored35);
    case 40: return cell.read(p.frameSecond);
    case 41: return cell.read(p.iconSecond);
    case 42: return cell.read(p.gainIsolated);
    case 43: return cell.read(p.trimIsolated);
    case 44: return cell.read(p.phaseIsolated);
    case 45: return cell.read(p.padIsolated);
    case 46: return cell.read(p.phantomIsolated);
    case 47: return cell.read(p.filterIsolated);
    case 48: return cell.read(p.touchFieldIsolated);
    case 49: return cell.read(p.delayIsolated);
    case 50: return cell.read(p.wireless);
    case 51: return cell.read(p.wirelessConnected);
    case 52: return cell.read(p.wirelessGain);
    case 53: return cell.read(p.battery);
    case 54: return cell.read(p.radioLevel);
    case 55: return cell.read(p.muteLit);
    case 56: return cell.read(p.clipLit);
    case 57: return cell.read(p.batteryUnavailable);
    case 58: return cell.read(p.oscillatorOn);
    default: return false;
    }
}

bool ChooseGain(const InputOverviewParameters& p, GainChoice& choice)
{
    if (p.wireless == 1) {
        choice = {p.wirelessGain, p.wirelessConnected != 1};
        return true;
    }
    const wchar_t* const kinds[] = {L"Mic", L"Local Mic", L"Ky1 Mic"};
    for (size_t k = 0; k < 3; ++k) {
        if (p.inputKind == kinds[k]) {
            choice = {p.gainByKind[k], false};
            return true;
        }
    }
    return false;
}

bool FxImage(const InputOverviewParameters& p, int& image)
{
    const std::wstring& text = !p.fxText1.empty() ? p.fxText1 : p.fxText2;
    const auto unit = LeadingFxUnit(text);
    if (!unit) return false;
    image = p.fxStates[static_cast<size_t>(*unit - 1)] == 1 ? 0 : 1;
    return true;
}

int TouchFieldImage(const InputOverviewParameters& p)
{
    const long long index = static_cast<long long>(p.touchField) + (p.touchFieldIsolated != 0 ? 5 : 0);
    return index > INT_MAX ? INT_MAX : static_cast<int>(index);
}

} // namespace qiro::meters::inputoverview

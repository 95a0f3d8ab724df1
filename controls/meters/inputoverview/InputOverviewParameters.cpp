/*
 * Routes parameter ids into an InputOverviewParameters record and derives from it the gain, FX and
 * touch-field images to draw. The gain ids, the eight FX unit ids and the four icon-state ids are
 * range-checked first and indexed by offset; every other known id maps to one member. An unknown
 * id stores nothing and returns false. ChooseGain, FxImage and TouchFieldImage read only the
 * stored record, so they reflect whatever has been set so far.
 */
#include "InputOverviewParameters.h"

#include "qiro/meters/BusStates.h"

#include <climits>

namespace qiro::meters::inputoverview {

bool SetInputOverviewParameter(InputOverviewParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    if (id >= InputOverviewId::MicGain && id <= InputOverviewId::Ky1MicGain) {
        // Ids 3, 4 and 5 go to indices 0, 1 and 2, in the same order as the kind names in
        // ChooseGain.
        return cell.read(p.gainByKind[static_cast<size_t>(id - InputOverviewId::MicGain)]);
    }
    // The FX unit ids run from 26 to 33, with unit u at 25 + u. Id 34 falls through to
    // FrameStateFirst.
    if (id >= InputOverviewId::FxUnitStates && id < InputOverviewId::FxUnitStates + kFxUnits) {
        return cell.read(p.fxStates[static_cast<size_t>(id - InputOverviewId::FxUnitStates)]);
    }
    if (id >= InputOverviewId::IconStates && id < InputOverviewId::IconStates + kIconStates) {
        return cell.read(p.iconStates[static_cast<size_t>(id - InputOverviewId::IconStates)]);
    }
    // Ids 19 and 20 have no case and return false, as any other unknown id does.
    switch (id) {
    case InputOverviewId::InputKind: return cell.read(p.inputKind);
    case InputOverviewId::Stored2: return cell.read(p.stored2);
    case InputOverviewId::Stored6: return cell.read(p.stored6);
    case InputOverviewId::TrimImage: return cell.read(p.trim);
    case InputOverviewId::TrimShown: return cell.read(p.trimShown);
    case InputOverviewId::PhaseState: return cell.read(p.phase);
    case InputOverviewId::PhaseShown: return cell.read(p.phaseShown);
    case InputOverviewId::TouchFieldImage: return cell.read(p.touchField);
    case InputOverviewId::TouchFieldShown: return cell.read(p.touchFieldShown);
    case InputOverviewId::PadState: return cell.read(p.pad);
    case InputOverviewId::PadShown: return cell.read(p.padShown);
    case InputOverviewId::FilterState: return cell.read(p.filter);
    case InputOverviewId::FilterShown: return cell.read(p.filterShown);
    case InputOverviewId::PhantomPowerState: return cell.read(p.phantom);
    case InputOverviewId::PhantomPowerShown: return cell.read(p.phantomShown);
    case InputOverviewId::DelayState: return cell.read(p.delay);
    case InputOverviewId::BorderActive: return cell.read(p.borderActive);
    case InputOverviewId::FrameHighlighted: return cell.read(p.highlighted);
    case InputOverviewId::FxText1: return cell.read(p.fxText1);
    case InputOverviewId::FxText2: return cell.read(p.fxText2);
    case InputOverviewId::FrameStateFirst: return cell.read(p.frameFirst);
    case InputOverviewId::Stored35: return cell.read(p.stored35);
    case InputOverviewId::FrameStateSecond: return cell.read(p.frameSecond);
    case InputOverviewId::IconSecond: return cell.read(p.iconSecond);
    case InputOverviewId::GainIsolated: return cell.read(p.gainIsolated);
    case InputOverviewId::TrimIsolated: return cell.read(p.trimIsolated);
    case InputOverviewId::PhaseIsolated: return cell.read(p.phaseIsolated);
    case InputOverviewId::PadIsolated: return cell.read(p.padIsolated);
    case InputOverviewId::PhantomPowerIsolated: return cell.read(p.phantomIsolated);
    case InputOverviewId::FilterIsolated: return cell.read(p.filterIsolated);
    case InputOverviewId::TouchFieldIsolated: return cell.read(p.touchFieldIsolated);
    case InputOverviewId::DelayIsolated: return cell.read(p.delayIsolated);
    case InputOverviewId::WirelessInput: return cell.read(p.wireless);
    case InputOverviewId::WirelessConnected: return cell.read(p.wirelessConnected);
    case InputOverviewId::WirelessGainImage: return cell.read(p.wirelessGain);
    case InputOverviewId::BatteryImage: return cell.read(p.battery);
    case InputOverviewId::RadioLevelImage: return cell.read(p.radioLevel);
    case InputOverviewId::MuteLit: return cell.read(p.muteLit);
    case InputOverviewId::ClipLit: return cell.read(p.clipLit);
    case InputOverviewId::BatteryUnavailable: return cell.read(p.batteryUnavailable);
    case InputOverviewId::OscillatorOn: return cell.read(p.oscillatorOn);
    default: return false;
    }
}

bool ChooseGain(const InputOverviewParameters& p, GainChoice& choice)
{
    // A wireless input takes priority over the input kind, but only when wireless is exactly 1.
    // For example, wireless 1 with connected 0 gives the wireless gain drawn grey.
    if (p.wireless == 1) {
        choice = {p.wirelessGain, p.wirelessConnected != 1};
        return true;
    }
    const wchar_t* const kinds[] = {L"Mic", L"Local Mic", L"Ky1 Mic"};
    // The names are compared exactly, so "mic" returns false and leaves choice as it was.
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
    // A non-empty fxText1 is used even if it names no unit; fxText2 is read only when fxText1 is
    // empty.
    const std::wstring& text = !p.fxText1.empty() ? p.fxText1 : p.fxText2;
    const auto unit = LeadingFxUnit(text);
    if (!unit) return false;
    // The index assumes the unit is in the range 1-8. A state of exactly 1 gives image 0, and any
    // other state gives 1.
    image = p.fxStates[static_cast<size_t>(*unit - 1)] == 1 ? 0 : 1;
    return true;
}

int TouchFieldImage(const InputOverviewParameters& p)
{
    // The sum is taken in long long so that adding 5 to a touchField near INT_MAX cannot overflow:
    // INT_MAX - 2 when isolated gives INT_MAX + 3, clamped to INT_MAX. There is no lower bound, so
    // the unset -1 stays -1, or becomes 4 when isolated.
    const long long index = static_cast<long long>(p.touchField) + (p.touchFieldIsolated != 0 ? 5 : 0);
    return index > INT_MAX ? INT_MAX : static_cast<int>(index);
}

} // namespace qiro::meters::inputoverview

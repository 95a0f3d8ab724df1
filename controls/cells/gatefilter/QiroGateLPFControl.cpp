/*
 * Implements the gate side-chain filter cell on the shared knob-cell painting steps. SetParameter
 * stores each id into one GateFilterCellParameters, Initialise turns that into the background
 * colour name and background lists, and Paint draws into a memory DC in a fixed order: background,
 * description, cut-off value, status image, the key's dark band, then the switch. Initialise reads
 * the stored parameters, so values meant for the background are set before it runs.
 */
#include "QiroGateLPFControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

const std::wstring kDescription = L"HI";
const std::wstring kSubDescription = L"CUT";
const std::wstring kKeyLabel = L"EXTKey";
const std::wstring kKeyColour = L"DYN";
const std::wstring kStatusList = L"Hicut Frequency";
const std::wstring kStatusListGrey = L"Hicut Frequency Grey";
// The dark band the external-key switch sits on: the cell's bottom rows.
constexpr int kKeyBandHeight = 20;

} // namespace

QiroGateLPFControl::QiroGateLPFControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroGateLPFControl::Initialise(int width, int height)
{
    // The background name depends on the strip parity; the lists are always passed, and
    // InitialiseCell uses them only when backgroundImages is not 0.
    const GateFilterCellParameters& p = parameters;
    InitialiseCell(*this, width, height, GateFilterBackgroundName(p), p.backgroundImages, p.backgroundListActive,
                   p.backgroundListInactive);
}

bool QiroGateLPFControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell gives false and leaves every parameter as it was.
    return cell != nullptr && SetGateFilterParameter(parameters, id, *cell);
}

void QiroGateLPFControl::Paint(HDC target, const SIZE& size)
{
    const GateFilterCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // The background uses PaintActive (enabled exactly 1) while labels use LabelActive (enabled
    // not 0), so with the default enabled of -1 the background is greyed but the description and
    // status image keep their colour.
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    const bool labelActive = LabelActive(p.enabled, 0);
    PaintCellDescription(dc, library, rect, kDescription, kSubDescription, IndicationColourName(L"FILTER"),
                         labelActive, p.copyMark > 0, p.descriptionIsolationMark > 0);
    // Drawn right-aligned at the top right; with the default cut-off of +infinity nothing is drawn
    // here.
    PaintCellValue(dc, library, kRightValueBox, FrequencyText(p.cutOff));
    PaintStatusImage(dc, library, *this,
                     {.index = p.statusImage,
                      .activeList = kStatusList,
                      .inactiveList = kStatusListGrey,
                      .active = labelActive,
                      .blackArea = true,
                      .at = kKnobStatusImageAt});
    // The key shows whenever there is a state; in image mode its labels name image lists,
    // otherwise both states read "EXTKey". keyActive is always 1, so the key never greys with the
    // cell.
    const SwitchStep key{.shown = HasSwitchState(p.switchState),
                         .state = p.switchState,
                         .asImage = p.switchAsImage,
                         .onLabel = p.switchAsImage != 0 ? p.switchOnList : kKeyLabel,
                         .offLabel = p.switchAsImage != 0 ? p.switchOffList : kKeyLabel,
                         .baseColour = kKeyColour,
                         .keyActive = p.keyActive == 1,
                         .keyMarked = p.copyMark > 0};
    // The band comes after the background so that it also covers a background image, and before
    // the switch so that the key is drawn on top of it.
    if (key.shown && key.asImage == 0) {
        // The key's band is repainted whatever the background.
        FillSolid(dc, RECT{0, size.cy - kKeyBandHeight, size.cx + 1, size.cy}, library->GetColor(L"DYN Dark"));
    }
    PaintSwitch(dc, rect, library, *this, key);
}

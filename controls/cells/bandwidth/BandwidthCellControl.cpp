/*
 * Draws the bandwidth/Q cell from the pure parameter functions. SetParameter fills the parameters,
 * Initialise prepares the cell from them, and Paint draws into a memory DC in layers: background,
 * then description and value, then status image, then switch or key. The tests set parameters,
 * call Initialise, and only then draw.
 */
#include "BandwidthCellControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// Four characters wide, blanks in front, no sign and no unit.
constexpr int kFieldWidth = 4;

} // namespace

BandwidthCellControl::BandwidthCellControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void BandwidthCellControl::Initialise(int width, int height)
{
    const BandwidthCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool BandwidthCellControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell gives false and leaves the parameters untouched.
    return cell != nullptr && SetBandwidthParameter(parameters, id, *cell);
}

void BandwidthCellControl::Paint(HDC target, const SIZE& size)
{
    const BandwidthCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    // The text comes after the background so it lies on top of it. The status image and the switch
    // are drawn after the text.
    DrawValueText(dc, rect);
    const BandwidthStatusImage status = BandwidthStatus(p);
    PaintStatusImage(dc, library, *this,
                     {.index = status.index,
                      .activeList = status.activeList,
                      .inactiveList = status.inactiveList,
                      .active = LabelActive(p.enabled, 0),
                      .blackArea = true,
                      .at = kKnobStatusImageAt});
    // The switch is drawn last. It is shown when a switch state is held, and a key copy mark above
    // 0 marks the key.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), p.keyCopyMark > 0));
}

void BandwidthCellControl::DrawValueText(HDC dc, const RECT& rect)
{
    const BandwidthCellParameters& p = parameters;
    PaintCellDescriptionFrom(dc, library, rect, p, LabelActive(p.enabled, 0), p.descriptionIsolationMark > 0);
    // The description is drawn even when the value is hidden by the alternate image or by a
    // non-finite value.
    if (!ShowsBandwidthValue(p)) return;
    // The unit is empty, the width is 4 and the decimals come from the parameters. For example,
    // 0.5 with 1 decimal gives " 0.5", and 12.25 with 2 decimals gives "12.25", which is wider
    // than the field.
    DrawFixedValue(dc, library, ToRect(kRightValueBox), p.value, std::wstring(), false, kFieldWidth, p.decimals, 1,
                   false);
}

/*
 * Draws the ratio cell. SetParameter fills the parameter block, Initialise sets the cell up from
 * it, and Paint layers background, description and host text, status image and switch into a
 * memory DC. There is no forced-inactive setting, so activity comes from Enabled alone.
 */
#include "QiroRatioControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroRatioControl::QiroRatioControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroRatioControl::Initialise(int width, int height)
{
    const RatioCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroRatioControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetRatioParameter(parameters, id, *cell);
}

void QiroRatioControl::Paint(HDC target, const SIZE& size)
{
    const RatioCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    DrawValueText(dc, rect);
    // The black-area flag is always true here, and the status image has its own position, (48, 5)
    // in the tests.
    PaintStatusImage(dc, library, *this, StatusImageOf(p, LabelActive(p.enabled, 0), true, kRatioStatusImageAt));
    // Any switch state shows the switch, 0 included; a positive key copy mark colours the key.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), p.keyCopyMark > 0));
}

void QiroRatioControl::DrawValueText(HDC dc, const RECT& rect)
{
    const RatioCellParameters& p = parameters;
    // The description follows Enabled; a positive isolation mark is passed on to it.
    PaintCellDescriptionFrom(dc, library, rect, p, LabelActive(p.enabled, 0), p.descriptionIsolationMark > 0);
    // The host's text as it comes, left aligned with no unit.
    if (!p.valueText.empty()) PaintCellValue(dc, library, kValueBox, CellValueText{p.valueText, L"", 0});
}

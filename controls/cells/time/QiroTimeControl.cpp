/*
 * Wires the time cell to the shared cell painting. SetParameter and Initialise work as in the
 * effect cell. Paint, by contrast, draws the description over the whole rectangle, then the value
 * lines, the status image, the switch and last the function-group label.
 */
#include "QiroTimeControl.h"

#include "ValueLinesPainting.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// The status image beside the value.
constexpr Point kTimeStatusImageAt{48, 5};

} // namespace

QiroTimeControl::QiroTimeControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroTimeControl::Initialise(int width, int height)
{
    const TimeCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroTimeControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetTimeParameter(parameters, id, *cell);
}

void QiroTimeControl::Paint(HDC target, const SIZE& size)
{
    const TimeCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // The description, the status image and the group label share this activity.
    const bool labelActive = LabelActive(p.enabled, 0);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    // Here the isolation mark, not a copy mark, changes the description.
    PaintCellDescriptionFrom(dc, library, rect, p, labelActive, p.descriptionIsolationMark > 0);
    PaintValueLines(dc, library, TimeCellLines(p));
    PaintStatusImage(dc, library, *this, StatusImageOf(p, labelActive, true, kTimeStatusImageAt));
    // The key's copy mark comes from keyCopyMark, unlike the effect cell, which uses its
    // description copy mark.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), p.keyCopyMark > 0));
    PaintFunctionGroupLabel(dc, library, p.functionGroup, IndicationColourName(p.baseColour), labelActive);
}

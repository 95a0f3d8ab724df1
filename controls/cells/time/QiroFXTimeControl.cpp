/*
 * Wires the effect time cell to the shared cell painting. SetParameter hands each value to
 * SetFxTimeParameter, and Initialise sets the cell up from the stored parameters. Paint draws into
 * a memory DC in this order: background, switch, status image, description, then the formatted
 * value lines.
 */
#include "QiroFXTimeControl.h"

#include "ValueLinesPainting.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// The effect cells' status image, at the top right.
constexpr Point kFxTimeStatusImageAt{49, 4};

} // namespace

QiroFXTimeControl::QiroFXTimeControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroFXTimeControl::Initialise(int width, int height)
{
    const FxTimeCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroFXTimeControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell stores nothing and gives false.
    return cell != nullptr && SetFxTimeParameter(parameters, id, *cell);
}

void QiroFXTimeControl::Paint(HDC target, const SIZE& size)
{
    const FxTimeCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Both the description and the status image use this activity.
    const bool labelActive = LabelActive(p.enabled, 0);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    // The switch comes first here, under the status image and the description.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), p.descriptionCopyMark > 0));
    PaintStatusImage(dc, library, *this, StatusImageOf(p, labelActive, true, kFxTimeStatusImageAt));
    // The description box depends on whether a status image is set (see FxTimeDescriptionBox).
    const RECT layout = ToRect(FxTimeDescriptionBox(p.statusImage, size.cx, size.cy));
    PaintCellDescriptionFrom(dc, library, layout, p, labelActive, false);
    PaintValueLines(dc, library,
                    FormatFxTime(p.valueType, p.integerMs, p.doubleMs, p.valueText, HasLineBreakMark(p.description)));
}

/*
 * Draws the pan cell from the values that SetParameter stores in `parameters`. Initialise prepares
 * the cell from those values and passes "Bright" as the suffix. Paint then layers the background,
 * the host's value text with the description, the status image and the switch onto a memory DC
 * over the target. Values set after Initialise still reach the next Paint, because Paint reads
 * `parameters` directly.
 */
#include "QiroPanControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroPanControl::QiroPanControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroPanControl::Initialise(int width, int height)
{
    const PanCellParameters& p = parameters;
    // No suffix parameter: "Bright" unless the strip's parity decides.
    InitialiseCellFrom(*this, width, height, p, L"Bright");
}

bool QiroPanControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell returns false before the table is reached, so nothing is stored.
    return cell != nullptr && SetPanParameter(parameters, id, *cell);
}

void QiroPanControl::Paint(HDC target, const SIZE& size)
{
    const PanCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Each step paints over the ones before it. This is why the status image and the switch or key
    // image lie on top of the text and the background.
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    qiro::drawing::DrawHostTextValue(dc, library, rect,
                                     {p.description, p.subDescription, p.baseColour, p.enabled, p.descriptionCopyMark,
                                      p.descriptionIsolationMark, p.valueText});
    PaintStatusImage(dc, library, *this, StatusImageOf(p, LabelActive(p.enabled, 0), true, kKnobStatusImageAt));
    // The key copy mark counts only when it is greater than zero, so a negative value draws no
    // mark.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), p.keyCopyMark > 0));
}

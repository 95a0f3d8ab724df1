/*
 * Paints the effect frequency cell from the parameters member that SetParameter fills and that
 * Initialise sets the cell up from. Paint draws into a memory DC the background, then the
 * description and frequency through DrawValueText, then the status image and the switch. Unlike
 * the effect parameter cell, the description is drawn on every paint.
 */
#include "QiroFXFrequencyControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroFXFrequencyControl::QiroFXFrequencyControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroFXFrequencyControl::Initialise(int width, int height)
{
    const FxFrequencyCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroFXFrequencyControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetFxFrequencyParameter(parameters, id, *cell);
}

void QiroFXFrequencyControl::Paint(HDC target, const SIZE& size)
{
    const FxFrequencyCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    DrawValueText(dc, rect);
    PaintStatusImage(dc, library, *this, StatusImageOf(p, LabelActive(p.enabled, 0), true, kFxStatusImageAt));
    // No key copy mark reaches this cell: its key is never marked.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), false));
}

void QiroFXFrequencyControl::DrawValueText(HDC dc, const RECT& rect)
{
    const FxFrequencyCellParameters& p = parameters;
    PaintCellDescriptionFrom(dc, library, rect, p, LabelActive(p.enabled, 0), false);
    // FxFrequencyText picks from text, type and both numbers; integer 2500 shows as "2" kHz and
    // double 2500 as "2.5" kHz.
    PaintCellValue(dc, library, kFxValueBox, FxFrequencyText(p.valueText, p.valueType, p.integerHz, p.doubleHz));
}

/*
 * Paints the effect parameter cell from the parameters member that SetParameter fills and that
 * Initialise sets the cell up from. Paint draws into a memory DC, starting with the background.
 * Only when FxBarValueOf reports the value step drawn does it add the description, the value and
 * the second label. The status image and the switch come last and are drawn either way.
 */
#include "QiroFXBarControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroFXBarControl::QiroFXBarControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroFXBarControl::Initialise(int width, int height)
{
    const FxBarCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroFXBarControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before it is dereferenced.
    return cell != nullptr && SetFxBarParameter(parameters, id, *cell);
}

void QiroFXBarControl::Paint(HDC target, const SIZE& size)
{
    const FxBarCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Computed once and shared by the description and the status image.
    const bool labelActive = LabelActive(p.enabled, 0);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    const FxBarValue value = FxBarValueOf(p);
    if (value.drawn) {
        PaintCellDescriptionFrom(dc, library, rect, p, labelActive, false);
        PaintCellValue(dc, library, kRightValueBox, value.value);
        // The second label always has the highlighted look.
        PaintCellDescription(dc, library, ToRect(kFxBarSecondLabelBox), p.secondLabel, L"",
                             IndicationColourName(p.baseColour), true, true, false);
    }
    PaintStatusImage(dc, library, *this, StatusImageOf(p, labelActive, true, kFxStatusImageAt));
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), false));
}

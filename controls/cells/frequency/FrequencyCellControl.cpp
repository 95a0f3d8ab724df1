/*
 * Draws a frequency cell of either kind from its stored parameters. SetParameter fills them, and
 * Initialise sets up the background from them and the background suffix. Paint draws the
 * background, the description and value, the status image and the switch. The kind decides only
 * two things: whether the function-group label is drawn, and whether the switch is drawn at one
 * point or two.
 */
#include "FrequencyCellControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

FrequencyCellControl::FrequencyCellControl(qiro::ResourceLibrary* resources, FrequencyCellKind kind)
    : ControlBase(resources), parameters(kind)
{
}

void FrequencyCellControl::Initialise(int width, int height)
{
    const FrequencyCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool FrequencyCellControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetFrequencyParameter(parameters, id, *cell);
}

void FrequencyCellControl::Paint(HDC target, const SIZE& size)
{
    const FrequencyCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // No forced-inactive flag.
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    DrawValueText(dc, rect);
    // The status image follows the label's active state and is drawn at the knob position.
    PaintStatusImage(dc, library, *this, StatusImageOf(p, LabelActive(p.enabled, 0), true, kKnobStatusImageAt));
    const SwitchStep key = SwitchOf(p, HasSwitchState(p.switchState), p.keyCopyMark > 0);
    if (p.kind == FrequencyCellKind::Quell) {
        // The dynamic-EQ cell draws the switch at two points, which the tests place at x 3 and x
        // 103, both at y 67.
        PaintSwitch(dc, rect, library, *this, key, {kSwitchImageAt, kSecondSwitchImageAt});
    } else {
        PaintSwitch(dc, rect, library, *this, key);
    }
}

void FrequencyCellControl::DrawValueText(HDC dc, const RECT& rect)
{
    const FrequencyCellParameters& p = parameters;
    const bool labelActive = LabelActive(p.enabled, 0);
    const std::wstring indication = IndicationColourName(p.baseColour);
    PaintCellDescriptionFrom(dc, library, rect, p, labelActive, p.descriptionIsolationMark > 0);
    // In the tests, 999.9 Hz shows "999" Hz, 12345 Hz shows "12.3" kHz, and infinity or NaN shows
    // nothing.
    PaintCellValue(dc, library, kRightValueBox, FrequencyText(p.frequency));
    if (p.kind == FrequencyCellKind::Quell)
        PaintFunctionGroupLabel(dc, library, p.functionGroup, indication, labelActive);
}

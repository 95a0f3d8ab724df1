/*
 * Draws the compressor/expander cell of a dynamic-EQ band in the same layers as the pan cell. A
 * bipolar meter is added between the host text and the status image. The constructor fetches the
 * "Quell CompExp Meter" image list once. SetParameter fills `parameters`, including the meter
 * values and the band text, and Initialise prepares the cell with "Bright" as the suffix. Paint
 * reads the stored values on every call, so meter updates show on the next Paint without another
 * Initialise.
 */
#include "QiroQuellCompExpControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroQuellCompExpControl::QiroQuellCompExpControl(qiro::ResourceLibrary* resources)
    : ControlBase(resources), meterList(library->GetImageList(L"Quell CompExp Meter"))
{
}

void QiroQuellCompExpControl::Initialise(int width, int height)
{
    const QuellCompExpCellParameters& p = parameters;
    // No suffix parameter: "Bright" unless the strip's parity decides.
    InitialiseCellFrom(*this, width, height, p, L"Bright");
}

bool QiroQuellCompExpControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetQuellCompExpParameter(parameters, id, *cell);
}

void QiroQuellCompExpControl::Paint(HDC target, const SIZE& size)
{
    const QuellCompExpCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    qiro::drawing::DrawHostTextValue(dc, library, rect,
                                     {p.description, p.subDescription, p.baseColour, p.enabled, p.descriptionCopyMark,
                                      p.descriptionIsolationMark, p.valueText});
    // The meter is drawn after the text and before the status image, so the status image covers it
    // wherever the two overlap.
    PaintBipolarMeter(dc);
    PaintStatusImage(dc, library, *this, StatusImageOf(p, LabelActive(p.enabled, 0), true, kCompExpStatusImageAt));
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, HasSwitchState(p.switchState), p.keyCopyMark > 0));
}

void QiroQuellCompExpControl::PaintBipolarMeter(HDC dc)
{
    // The value is looked up by the band named in bandText. An empty result means no band matched,
    // and then no segment is drawn at all, not even unlit ones.
    const std::optional<int> value = MeterValueOfBand(parameters.meters, parameters.bandText);
    if (!value) return;
    POINT at{kBipolarMeterAt.x, kBipolarMeterAt.y};
    // Each image index is drawn left to right, one kBipolarSegmentStep apart from kBipolarMeterAt.
    // Segment n therefore lands at kBipolarMeterAt.x + n * step, which in the tests is 8, 13, 18
    // and so on, at y 28.
    for (const int image : BipolarMeterImages(*value)) {
        DrawListImage(meterList, dc, image, at, 0);
        at.x += kBipolarSegmentStep;
    }
}

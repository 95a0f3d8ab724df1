/*
 * Draws the dynamic-EQ band level cell. SetParameter fills one parameter block, Initialise sets
 * the cell up from it, and Paint layers the pieces into a memory DC over the target: background,
 * texts, status image, switch, band marker, overlay and relative meter. The meter image list is
 * taken from the library once, in the constructor, and every later paint reuses it.
 */
#include "QiroQuellLevelControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroQuellLevelControl::QiroQuellLevelControl(qiro::ResourceLibrary* resources)
    : ControlBase(resources), meterList(library->GetImageList(L"Quell Rel Meter"))
{
}

void QiroQuellLevelControl::Initialise(int width, int height)
{
    const QuellLevelCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroQuellLevelControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching the parameters; otherwise the id decides which
    // member is written.
    return cell != nullptr && SetQuellLevelParameter(parameters, id, *cell);
}

// Each step paints over the ones before it, so the relative meter, painted last, stays on top of
// the overlay and the band marker.
void QiroQuellLevelControl::Paint(HDC target, const SIZE& size)
{
    const QuellLevelCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Enabled and ForcedInactive together decide whether the background paints active.
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, p.forcedInactive));
    DrawValueText(dc, rect);
    PaintStatusImage(dc, library, *this,
                     StatusImageOf(p, LabelActive(p.enabled, p.forcedInactive), p.blackArea == 1, kStatusImageAt));
    // The switch's visibility comes from SwitchShown and SwitchState together, and a positive key
    // copy mark marks the key.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, ShowsSwitch(p.switchShown, p.switchState), p.keyCopyMark > 0));
    PaintBandMarker(dc, library, p.selectedBand, p.ownBand);
    PaintOverlay(dc, library, p.overlayList, Point{p.overlayX, p.overlayY});
    PaintRelativeMeter(dc);
}

void QiroQuellLevelControl::DrawValueText(HDC dc, const RECT& rect)
{
    const QuellLevelCellParameters& p = parameters;
    const bool labelActive = LabelActive(p.enabled, p.forcedInactive);
    const std::wstring indication = IndicationColourName(p.baseColour);
    PaintCellDescriptionFrom(dc, library, rect, p, labelActive, p.descriptionIsolationMark > 0);
    PaintCellValue(dc, library, kValueBox, QuellLevelValueText(p));
    PaintFunctionGroupLabel(dc, library, p.functionGroup, indication, labelActive);
}

void QiroQuellLevelControl::PaintRelativeMeter(HDC dc)
{
    // With band text "3 DynamicEQ" and meter 2 at 4, image 4 is drawn. A band that names no meter
    // draws nothing, and so does a value with no image, such as 7 or -1.
    const std::optional<int> value = MeterValueOfBand(parameters.meters, parameters.bandText);
    if (!value) return;
    const std::optional<int> image = RelativeMeterImage(*value);
    if (!image) return;
    DrawListImage(meterList, dc, *image, POINT{kRelativeMeterAt.x, kRelativeMeterAt.y}, 0);
}

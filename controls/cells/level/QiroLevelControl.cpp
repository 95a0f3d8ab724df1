/*
 * Draws the level cell from parameters that SetParameter fills through SetLevelParameter. Paint
 * builds the picture in a memory DC as layers: background, then description, value and
 * function-group label, then status image, switch, band marker and, last and on top, the overlay.
 * Two activity flags work together. PaintActive decides the background. LabelActive decides the
 * labels and which status list is used. The tests show enabled -1 or 2 keeping labels active while
 * the background greys.
 */
#include "QiroLevelControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

QiroLevelControl::QiroLevelControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroLevelControl::Initialise(int width, int height)
{
    const LevelCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroLevelControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before it is dereferenced.
    return cell != nullptr && SetLevelParameter(parameters, id, *cell);
}

void QiroLevelControl::Paint(HDC target, const SIZE& size)
{
    const LevelCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, p.forcedInactive));
    DrawValueText(dc, rect);
    PaintStatusImage(dc, library, *this,
                     StatusImageOf(p, LabelActive(p.enabled, p.forcedInactive), p.blackArea == 1, kStatusImageAt));
    // A copy mark above 0 marks the key, which then paints yellow even when keyActive is 0.
    PaintSwitch(dc, rect, library, *this, SwitchOf(p, ShowsSwitch(p.switchShown, p.switchState), p.keyCopyMark > 0));
    PaintBandMarker(dc, library, p.selectedBand, p.ownBand);
    PaintOverlay(dc, library, p.overlayList, Point{p.overlayX, p.overlayY});
}

void QiroLevelControl::DrawValueText(HDC dc, const RECT& rect)
{
    const LevelCellParameters& p = parameters;
    const bool labelActive = LabelActive(p.enabled, p.forcedInactive);
    const std::wstring indication = IndicationColourName(p.baseColour);
    // An isolation mark above 0 colours the description.
    PaintCellDescriptionFrom(dc, library, rect, p, labelActive, p.descriptionIsolationMark > 0);
    // LevelValueText returns nothing when there is no value, and that empty result is what
    // PaintCellValue draws.
    PaintCellValue(dc, library, kValueBox, LevelValueText(p));
    PaintFunctionGroupLabel(dc, library, p.functionGroup, indication, labelActive);
}

/*
 * Paints the effect level cell from the parameters that SetParameter stores. Initialise prepares
 * the cell from those parameters. Paint then draws layers into an off-screen DC in a fixed order,
 * so each later layer covers the earlier ones.
 */
#include "QiroFXLevelControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// Top left of the status image. Its x equals kFxLevelDescriptionWidth, so the image starts where
// the narrowed description ends.
constexpr Point kFxLevelStatusImageAt{58, 4};

} // namespace

QiroFXLevelControl::QiroFXLevelControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroFXLevelControl::Initialise(int width, int height)
{
    const FxLevelCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool QiroFXLevelControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before any parameter is touched.
    return cell != nullptr && SetFxLevelParameter(parameters, id, *cell);
}

void QiroFXLevelControl::Paint(HDC target, const SIZE& size)
{
    const FxLevelCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Computed once, so the status image, the description and the group name agree on activity.
    const bool labelActive = LabelActive(p.enabled, 0);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    PaintStatusImage(dc, library, *this, StatusImageOf(p, labelActive, true, kFxLevelStatusImageAt));
    PaintCellDescriptionFrom(dc, library, ToRect(FxLevelDescriptionBox(p.statusImage, size.cx, size.cy)), p,
                             labelActive, false);
    PaintCellValue(dc, library, FxLevelValueBox(p.description),
                   FxLevelText(p.valueType, p.integerValue, p.doubleValue, p.unit));
    // Drawn last, in the Group Name font and the base colour's indication colour. labelActive
    // selects the active or inactive look.
    qiro::drawing::DrawFieldDescription(dc, library, ToRect(kGroupNameBox), p.groupName, L"",
                                        IndicationColourName(p.baseColour), L"Group Name", labelActive ? 1 : 0, false,
                                        false, false);
}

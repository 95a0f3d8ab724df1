/*
 * Paints a room size or diffusion cell. The kind is fixed at construction by the two subclasses
 * and passed to FxRoomText. Unlike the effect level cell, the description uses the whole paint
 * box, the value box never moves, and the status image is painted last, over both.
 */
#include "FxRoomCellControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// Top left of the status image, shared by both kinds.
constexpr Point kFxRoomStatusImageAt{49, 4};

} // namespace

FxRoomCellControl::FxRoomCellControl(qiro::ResourceLibrary* resources, FxRoomCellKind kind)
    : ControlBase(resources), kind(kind)
{
}

void FxRoomCellControl::Initialise(int width, int height)
{
    const FxRoomCellParameters& p = parameters;
    InitialiseCellFrom(*this, width, height, p, p.backgroundSuffix);
}

bool FxRoomCellControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching the parameters.
    return cell != nullptr && SetFxRoomParameter(parameters, id, *cell);
}

void FxRoomCellControl::Paint(HDC target, const SIZE& size)
{
    const FxRoomCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    const bool labelActive = LabelActive(p.enabled, 0);
    PaintCellBackground(*this, dc, rect, p.backgroundImages, PaintActive(p.enabled, 0));
    PaintCellDescriptionFrom(dc, library, rect, p, labelActive, false);
    PaintCellValue(dc, library, kValueBox, FxRoomText(kind, p.valueType, p.integerValue, p.doubleValue));
    // Painted after the description and the value, so the image covers any of their ink beneath
    // it.
    PaintStatusImage(dc, library, *this, StatusImageOf(p, labelActive, true, kFxRoomStatusImageAt));
}

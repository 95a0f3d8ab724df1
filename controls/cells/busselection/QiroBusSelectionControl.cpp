/*
 * Draws a strip cell with a grid of small coloured cells, one per bus, and at most one lock
 * element. Initialise fetches the lock image list and three colours for each colour kind by name,
 * then sets up the cell background. Paint draws the background and description into a memory DC.
 * Unless lockState is -1, it then draws the grid and one lock element. DrawGrid takes the cell
 * list from BusGridCells and hands each face to DrawFace. DrawFace reads lockList and the colour
 * arrays, which stay empty until Initialise has run, so Initialise must come before Paint.
 */
#include "QiroBusSelectionControl.h"

#include "qiro/ColourMath.h"
#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

constexpr Point kLockButtonAt{3, 67};
// The index of each name is the colour kind value: 0 is AUX, 1 GRP, 2 MTX, 3 GREY. A kind taken
// from colourKinds indexes the three colour arrays in this order.
constexpr std::array<const wchar_t*, kBusColourKinds> kColourKindNames{L"AUX", L"GRP", L"MTX", L"GREY"};

} // namespace

QiroBusSelectionControl::QiroBusSelectionControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroBusSelectionControl::Initialise(int width, int height)
{
    const BusSelectionParameters& p = parameters;
    // With base colour "EQ" this asks for "EQ Config Lock".
    lockList = library->GetImageList(p.baseColour + L" Config Lock");
    // For kind "AUX" this fetches "AUX Dark", "AUX Indication" and "AUX Highlight".
    for (std::size_t k = 0; k < kColourKindNames.size(); ++k) {
        const std::wstring kind = kColourKindNames[k];
        darkColours[k] = library->GetColor(kind + L" Dark");
        indicationColours[k] = library->GetColor(kind + L" Indication");
        highlightColours[k] = library->GetColor(kind + L" Highlight");
    }
    InitialiseCell(*this, width, height, BackgroundColourName(p.baseColour, 1, p.stripIndex, L""), p.backgroundImages,
                   p.backgroundListActive, p.backgroundListInactive);
}

bool QiroBusSelectionControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is rejected before it is dereferenced.
    return cell != nullptr && SetBusSelectionParameter(parameters, id, *cell);
}

void QiroBusSelectionControl::Paint(HDC target, const SIZE& size)
{
    const BusSelectionParameters& p = parameters;
    // This cell paints no wider than its size.
    const RECT rect{0, 0, size.cx, size.cy};
    MemoryDC dc(target, rect);
    // Any nonzero value of enabled counts as active.
    const bool active = p.enabled != 0;
    PaintCellBackground(*this, dc, rect, p.backgroundImages, active);
    PaintCellDescription(dc, library, rect, p.description, p.subDescription, IndicationColourName(p.baseColour), active,
                         false, false);
    // With lockState -1 only the background and description are drawn: there is no grid and no
    // lock.
    if (p.lockState == -1) return;
    COLORREF colour = library->GetColor(IndicationColourName(p.baseColour));
    // When the cell is inactive, the lock glyph is drawn in the grey of the indication colour.
    if (!active) colour = GreyOf(colour);
    const bool locked = p.lockState == 1;
    DrawGrid(dc);
    // Priority: lockImage 1 wins, then a nonzero lockButton, then the drawn lock glyph.
    if (p.lockImage == 1) {
        PaintLock(dc, rect, *this, true, lockList, colour, locked);
    } else if (p.lockButton != 0) {
        PaintImage(dc, library->GetImageList(locked ? p.lockListLocked : p.lockListUnlocked), 0, kLockButtonAt);
    } else {
        PaintLock(dc, rect, *this, false, lockList, colour, locked);
    }
}

void QiroBusSelectionControl::DrawGrid(HDC dc)
{
    const BusSelectionParameters& p = parameters;
    // The black fill stays visible in the one-pixel gap that DrawFace leaves on each side of a
    // face.
    FillSolid(dc, ToRect(kBusGridArea), library->GetColor(L"Black"));
    const COLORREF panDark = library->GetColor(L"PAN Dark");
    // One brush and one pen for the whole grid, their colours changed per fill and edge:
    // selecting per face costs more than drawing it.
    const qiro::DcBrushSelection brush(dc);
    const qiro::DcPenSelection pen(dc, panDark);
    for (const BusGridCell& bus :
         BusGridCells(p.model, p.extraBuses == 1, p.stereoPairs == 1, p.assigned, p.colourKinds)) {
        // Unassigned buses get a PAN Dark fill. Assigned buses get a face, but only when their
        // kind is known.
        if (bus.panDark) brush.Fill(ToRect(bus.cell), panDark);
        if (bus.face) DrawFace(dc, brush, pen, *bus.face, bus.colourKind);
    }
}

void QiroBusSelectionControl::DrawFace(HDC dc, const qiro::DcBrushSelection& brush, const qiro::DcPenSelection& pen,
                                       const Box& face, int colourKind)
{
    // BusGridCells gives a face only for kinds 0 to 3, so k stays inside the arrays.
    const auto k = static_cast<std::size_t>(colourKind);
    // The face is one pixel narrower on each side. Bus 1 at (11,22)-(19,27) becomes
    // (12,22)-(18,27).
    const Box r{face.left + 1, face.top, face.right - 1, face.bottom};
    brush.Fill(ToRect(r), indicationColours[k]);
    // Highlight on top and left, dark on bottom and right; each line leaves out its end point.
    const POINT highlight[] = {{r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}};
    const POINT dark[] = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}};
    // Each Polyline leaves out its end point, so the two lines share no pixel. Highlight covers
    // row 22 for x 12-18 and column 12 for y 22-26. Dark covers row 27 for x 12-17 and column 18
    // for y 27-23.
    pen.SetColour(highlightColours[k]);
    Polyline(dc, highlight, 3);
    pen.SetColour(darkColours[k]);
    Polyline(dc, dark, 3);
}

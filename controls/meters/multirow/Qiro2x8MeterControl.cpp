/*
 * Draws the multi-row meter from the parameter table into an off-screen memory DC. The constructor
 * fetches its colours and fonts from the resource library once, and SetParameter hands each id and
 * cell to SetMultiRowParameter, which fills the shared `parameters` struct that only Paint reads.
 * Paint checks the size, picks the layout from `parameters.layout`, then paints the field, the
 * headers and each row in that order, so each step draws over the one before. PaintRow queues
 * every segment of a row into the `segments` batch and fills them in one call before it draws the
 * labels, so the labels land on top.
 */
#include "Qiro2x8MeterControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/meters/FieldSize.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/meters/CornerText.h"

using namespace qiro::meters;
using namespace qiro::meters::multirow;
using qiro::drawing::ToRect;

namespace {

constexpr COLORREF kGreen = 0x01E38C;
constexpr COLORREF kYellow = 0x00DCFA;

// Adapts a layout TextAt point to DrawTextAtCorner's separate x and y.
void TextAtCorner(HDC dc, const std::wstring& text, const TextAt& at) { DrawTextAtCorner(dc, text, at.x, at.y); }

// Any light other than Green gives yellow; PaintRow handles Unlit itself before it calls this.
COLORREF Lit(SegmentLight light) { return light == SegmentLight::Green ? kGreen : kYellow; }

} // namespace

Qiro2x8MeterControl::Qiro2x8MeterControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      black(library->GetColor(L"Black")),
      fieldDark(library->GetColor(L"Field Dark")),
      grey70(library->GetColor(L"Grey 70")),
      white(library->GetColor(L"White")),
      bussesFont(library->GetFont(L"2x8MeterControlBusses")),
      labelFont(library->GetFont(L"2x8MeterControlLabel"))
{
}

void Qiro2x8MeterControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

bool Qiro2x8MeterControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell gives false and leaves the parameters untouched.
    return cell != nullptr && SetMultiRowParameter(parameters, id, *cell);
}

void Qiro2x8MeterControl::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    // Rejected sizes return before a MemoryDC is made; the tests show that zero, negative, INT_MIN
    // and INT_MAX sizes leave the target unchanged.
    if (!PaintableSize(w, h)) return;
    MemoryDC dc(target, RECT{0, 0, w, h});
    // Layout 0 gives the two-row layout and any other value the three-row one (the tests use 1, 2
    // and -4).
    const RowsLayout& layout = LayoutFor(parameters.layout);
    PaintField(dc, w, h);
    PaintHeaders(dc, layout);
    for (int row = 0; row < layout.rowCount; ++row) PaintRow(dc, layout, row);
}

void Qiro2x8MeterControl::PaintField(HDC dc, int w, int h)
{
    FillSolid(dc, RECT{0, 0, w, h}, parameters.whiteField != 0 ? white : fieldDark);
    // The raised outer bevel, then a black well inset 4 pixels with a sunken bevel; the test reads
    // field colour at x 2 and black at x 6.
    DrawBevel(dc, RECT{0, 0, w, h}, false);
    FillSolid(dc, RECT{4, 4, w - 4, h - 4}, black);
    DrawBevel(dc, RECT{4, 4, w - 4, h - 4}, true);
    SetBkMode(dc, TRANSPARENT);
    for (int row = 0; row < kRows; ++row) {
        // The "Meter Selection" colour is looked up here at paint time, and only for selected
        // rows, so the constructor never asks for it.
        if (parameters.rows[static_cast<size_t>(row)].selected == 0) continue;
        // SelectionBox gives no box for a row the layout lacks, so a selected third row draws
        // nothing in the two-row layout.
        if (const auto box = SelectionBox(parameters.layout, row, w, h)) {
            FillSolid(dc, ToRect(*box), library->GetColor(L"Meter Selection"));
        }
    }
}

void Qiro2x8MeterControl::PaintHeaders(HDC dc, const RowsLayout& layout)
{
    for (int row = 0; row < layout.rowCount; ++row) {
        const MeterRow& values = parameters.rows[static_cast<size_t>(row)];
        const RowHeader& header = layout.headers[static_cast<size_t>(row)];
        // Selected rows get black text over the selection box, the others white on black.
        SetTextColor(dc, values.selected != 0 ? black : white);
        qiro::drawing::SelectLibraryFont(dc, labelFont);
        TextAtCorner(dc, values.title, header.title);
        qiro::drawing::SelectLibraryFont(dc, bussesFont);
        TextAtCorner(dc, L"0", header.zero);
        // The header line is later covered by each meter's black background where they overlap
        // (the test reads black at (11, 29) and field colour at (27, 29)).
        FillSolid(dc, ToRect(header.line), fieldDark);
    }
}

void Qiro2x8MeterControl::PaintRow(HDC dc, const RowsLayout& layout, int row)
{
    const MeterRow& values = parameters.rows[static_cast<size_t>(row)];
    const int y = layout.baseRows[static_cast<size_t>(row)];
    for (int i = 0; i < kMeters; ++i) {
        const auto at = static_cast<size_t>(i);
        const int x0 = MeterX(i);
        if (layout.blackBackground) FillSolid(dc, ToRect(MeterBackground(i, y)), black);
        // Held peaks exist only in layouts with heldPeaks; TwoRowPeakSegment gives no segment when
        // the peak is not above the level, so peak 5 at level 5 or a negative peak adds nothing.
        const auto peak = layout.heldPeaks ? TwoRowPeakSegment(values.peaks[at], values.levels[at]) : std::nullopt;
        // Each segment is filled once, in the colour it ends with: the overload's red, the held
        // peak, lit, or grey.
        for (int j = 0; j < layout.segments; ++j) {
            SegmentLight light = SegmentColour(values.levels[at], j, layout.light);
            // Comparing the optional to j is true only when a peak is held and it is segment j.
            if (peak == j) light = LitColour(j, layout.light);
            COLORREF colour = light == SegmentLight::Unlit ? grey70 : Lit(light);
            // Only a value of exactly 1 lights the overload, and only on the layout's overload
            // segment; the tests show it is the top segment (19 of two rows, 18 of three), and
            // levels stop below it.
            if (j == layout.overloadSegment && values.overloads[at] == 1) colour = kOverloadRed;
            segments.Add(SegmentBox(x0, y, layout.bar, j), colour);
        }
    }
    // One Fill per row draws all eight meters' queued segments.
    segments.Fill(dc);
    SetTextColor(dc, values.selected != 0 ? black : white);
    for (int i = 0; i < kMeters; ++i) {
        qiro::drawing::DrawTextInBox(dc, values.labels[static_cast<size_t>(i)], LabelBox(layout, i, y),
                                     DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

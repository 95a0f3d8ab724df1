/*
 * Stores parameters as they arrive and paints the EQ curve control into a memory DC. SetParameter
 * writes the parameter table and marks the curve dirty only for ids that shape it. Paint calls
 * curve.Update with the current parameters before drawing anything. It then draws layers in order,
 * each covering the last: isolation frame fill, outline and black field, grid, cut bars, curves,
 * icon. Colours are looked up by name once in the constructor, and the fixed pens are made from
 * them there.
 */
#include "QiroEQCurveControl.h"

#include "qiro/Gdi.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/ScreenDrawing.h"

#include <vector>

using namespace qiro::eqcurve;

namespace {

// As with LineTo, the end point itself is left undrawn, so a line from x0 to x1 covers x0 up to x1
// - 1.
void Line(HDC dc, int x0, int y0, int x1, int y1)
{
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

} // namespace

QiroEQCurveControl::QiroEQCurveControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      black(library->GetColor(L"Black")),
      white(library->GetColor(L"White")),
      indication(library->GetColor(L"EQ Indication")),
      borderActive(library->GetColor(L"Border Active")),
      cutOn(library->GetColor(L"Hi Low Cut")),
      cutTick(library->GetColor(L"Hi Low Cut Bright")),
      grey90(library->GetColor(L"Grey 90")),
      grey85(library->GetColor(L"Grey 85")),
      isolation(library->GetColor(L"Isolation")),
      gridPen(qiro::MakeSolidPen(grey90)),
      cutTickPen(qiro::MakeSolidPen(cutTick)),
      otherCurvePen(qiro::MakeSolidPen(grey85)),
      highlightPen(qiro::MakeSolidPen(white)),
      whiteFramePen(qiro::MakeSolidPen(white, 3)),
      indicationFramePen(qiro::MakeSolidPen(indication, 3))
{
    isolationFrame.Reset();
    isolationFrame.Init(library);
}

void QiroEQCurveControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
    // The curve gets the width and the parameters as they stand now; the plot box stays empty
    // until a Paint.
    curve.Initialise(width, parameters);
}

bool QiroEQCurveControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell or a refused id returns false and leaves both the parameters and the curve's
    // dirty mark untouched.
    if (cell == nullptr || !SetEQCurveParameter(parameters, id, *cell)) return false;
    // Ids such as DisplayRange, StrokePitch or the colours need no dirty mark, because they are
    // read straight from parameters during painting.
    if (ShapesCurve(id)) curve.MarkDirty();
    return true;
}

void QiroEQCurveControl::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    // Derived from the name on each paint, so a new ControlName takes effect at the next paint.
    const bool compact = IsCompact(parameters.name);
    // Runs before any drawing, so the sums that DrawCurve reads match the parameters of this
    // paint.
    curve.Update(parameters);

    MemoryDC dc(target, RECT{0, 0, w, h});
    isolationFrame.SetState(static_cast<unsigned>(parameters.copyState), static_cast<unsigned>(parameters.isolationState));
    isolationFrame.Fill(dc, RECT{0, 0, w, h});
    PaintFrame(dc, w, h, compact);
    PaintGrid(dc, w, h);
    PaintCutBars(dc, w);
    // A size with no positive plot width leaves plot empty, so every later paint tries again. Once
    // set, it is not recomputed for a different size.
    if (plot.width() <= 0) plot = PlotBox(w, h);
    DrawCurve(dc, plot);
    isolationFrame.SetIconState(static_cast<unsigned>(parameters.iconState),
                                static_cast<unsigned>(parameters.isolationIconState));
    // Drawn last so it sits above the curves, with its top-left corner at (8, 0).
    isolationFrame.DrawIcon(dc, 8, 0, parameters.iconState);
}

void QiroEQCurveControl::PaintFrame(HDC dc, int w, int h, bool compact)
{
    // The outline spans x 4 to w - 5, and the black field is inset 4 more. With w 300 and h 216,
    // the field covers x 8-291 and y 4-211.
    DrawOutline(dc, RECT{4, 0, w - 4, h});
    FillSolid(dc, RECT{8, 4, w - 8, h - 4}, black);
    // Either flag draws the red border at x 5 and the 3-px frame. whiteFrame picks the white pen
    // over the indication pen, so with both flags set the frame is white.
    if (parameters.whiteFrame || parameters.highlight) {
        const RECT frame{5, 1, w - 5, h - 1};
        FillSolid(dc, frame, black);
        qiro::drawing::DrawBorder(dc, frame, RGB(0xFF, 0, 0));
        const qiro::SelectionGuard selectPen(dc, (parameters.whiteFrame ? whiteFramePen : indicationFramePen).get());
        // The null brush stops Rectangle from filling over the black field.
        const qiro::SelectionGuard selectBrush(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 7, 3, w - 7, h - 3);
    }
    if (parameters.borderActive != 0) {
        // The left bar covers x 0-4 and the right bar x w-5 to w-1; the compact layout keeps only
        // the left one.
        FillSolid(dc, RECT{0, 0, 5, h}, borderActive);
        if (!compact) FillSolid(dc, RECT{w - 5, 0, w, h}, borderActive);
    }
}

void QiroEQCurveControl::PaintGrid(HDC dc, int w, int h)
{
    const qiro::SelectionGuard select(dc, gridPen.get());
    // g is the inner height. With h 216, g is 208 and q is 52, so the lines fall on rows 57, 108
    // and 161, and the border on rows 5 and 210.
    const int g = h - 8;
    const int q = g / 4;
    Line(dc, 9, 5 + q, w - 10, 5 + q);
    Line(dc, w - 10, 4 + g / 2, 9, 4 + g / 2);
    Line(dc, 9, 5 + 3 * q, w - 10, 5 + 3 * q);
    MoveToEx(dc, 9, h - 6, nullptr);
    LineTo(dc, 9, 5);
    LineTo(dc, w - 10, 5);
    LineTo(dc, w - 10, h - 6);
    LineTo(dc, 9, h - 6);
}

void QiroEQCurveControl::PaintCutBars(HDC dc, int w)
{
    // Offsets are measured across w - 20 columns and shifted by 10 when drawn. The default 20 Hz
    // and 20 kHz on 10 Hz-22 kHz give offsets 25 and 276 at width 300.
    const int barWidth = w - 20;
    const double fmin = parameters.lowestFrequency;
    const double fmax = parameters.highestFrequency;
    const int xL = LowCutOffset(parameters.lowCut, fmin, fmax, barWidth);
    const int xH = HighCutOffset(parameters.highCut, fmin, fmax, barWidth);
    const bool isolated = parameters.isolationMarker > 0;
    // Isolation outranks the on state: with isolationMarker above 0, both bars take the isolation
    // colour whatever lowCutOn and highCutOn hold.
    const COLORREF lowColour = isolated ? isolation : parameters.lowCutOn ? cutOn : grey90;
    const COLORREF highColour = isolated ? isolation : parameters.highCutOn ? cutOn : grey90;
    // Bars occupy rows 7-8. The low bar runs from x 9 up to xL + 9, which is x 9-34 for xL 25. The
    // high bar runs from xH + 10 to w - 11.
    FillSolid(dc, RECT{9, 7, xL + 10, 9}, lowColour);
    FillSolid(dc, RECT{xH + 10, 7, w - 10, 9}, highColour);

    const qiro::SelectionGuard select(dc, cutTickPen.get());
    // Each tick is a two-pixel diagonal at (x+10, 7) and (x+9, 8). It is drawn after the bars, so
    // it covers the bar's end.
    for (const int x : {xL, xH}) {
        Line(dc, x + 10, 7, x + 10, 8);
        Line(dc, x + 9, 8, x + 9, 9);
    }
}

void QiroEQCurveControl::DrawCurve(HDC dc, const Box& area)
{
    // Declared before the guard, so it is deselected before it is deleted.
    const qiro::Pen flaggedPen = qiro::MakeSolidPen(static_cast<COLORREF>(parameters.flaggedColour));
    // The Grey 85 pen draws the unflagged sum and its 0 dB line. Each later layer is drawn over it
    // only when its flag allows.
    const qiro::SelectionGuard select(dc, otherCurvePen.get());
    const int mid = MidRow(area);
    // The 0 dB line is drawn again under each later sum in that sum's pen, so with separate sums
    // on the visible line is the flagged colour.
    Line(dc, area.left, mid, area.right, mid);
    DrawStrokes(dc, curve.OtherSum(), area);
    // Without separate sums, neither the flagged curve nor the highlight is drawn, even when
    // highlight is set.
    if (!parameters.separateSums) return;
    SelectObject(dc, flaggedPen.get());
    Line(dc, area.left, mid, area.right, mid);
    DrawStrokes(dc, curve.FlaggedSum(), area);
    if (!parameters.highlight) return;
    SelectObject(dc, highlightPen.get());
    // selectedBand is passed as stored, without a range check here.
    DrawStrokes(dc, curve.BandCurve(parameters.selectedBand), area);
}

void QiroEQCurveControl::DrawStrokes(HDC dc, const std::vector<double>& values, const Box& area)
{
    // With strokes off, every sum and the highlight draw nothing, so only the 0 dB lines remain.
    if (!parameters.strokes) return;
    // All lines in one call (a line costs the same whatever its length, and a curve has
    // hundreds of strokes): the strokes, or the same pixels as row runs when they are fewer.
    const std::vector<Stroke> strokes = CurveStrokes(values, area, parameters.range, parameters.strokePitch);
    if (strokes.empty()) return;
    std::vector<POINT> ends;
    const auto runs = StrokesAsRowRuns(strokes);
    // Runs are used only when they exist and number strictly fewer than the strokes. A run's right
    // is inclusive, so its end point is right + 1, which the line then leaves undrawn.
    if (runs && runs->size() < strokes.size()) {
        ends.reserve(runs->size() * 2);
        for (const RowRun& run : *runs) {
            ends.push_back(POINT{run.left, run.y});
            ends.push_back(POINT{run.right + 1, run.y});
        }
    } else {
        ends.reserve(strokes.size() * 2);
        for (const Stroke& stroke : strokes) {
            ends.push_back(POINT{stroke.x, stroke.from});
            ends.push_back(POINT{stroke.x, stroke.to});
        }
    }
    // ends always holds start/end pairs, so one count of 2 per pair lets a single PolyPolyline
    // draw every segment.
    const std::vector<DWORD> pointsPerLine(ends.size() / 2, 2);
    PolyPolyline(dc, ends.data(), pointsPerLine.data(), static_cast<DWORD>(pointsPerLine.size()));
}

/*
 * Paints the graphic EQ curve control into a memory DC built over the target. SetParameter fills
 * the shared parameters record, and Paint reads it to set and fill the isolation frame, draw the
 * field frame, then the plot, and draw the copy icon last so it lies on top. PaintPlot takes its
 * scale from the type name and every row from MidRow of the height. The grey frame, stripes, texts
 * and markers therefore move together when the height changes.
 */
#include "QiroGEQCurveControl.h"

#include "qiro/Gdi.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/meters/BoxBatch.h"
#include "qiro/meters/FieldFrame.h"
#include "qiro/meters/FieldSize.h"

using namespace qiro::meters::geq;
using qiro::drawing::ToRect;

namespace {

constexpr COLORREF kEvenStripe = RGB(0x28, 0x28, 0x28);
constexpr COLORREF kOddStripe = RGB(0x1E, 0x1E, 0x1E);
constexpr COLORREF kZeroLine = RGB(0x59, 0x59, 0x59);
constexpr COLORREF kInactive = RGB(0x55, 0x55, 0x55);
constexpr COLORREF kActiveMarker = RGB(0xFF, 0, 0);

} // namespace

// Four colours are read from the library once, here; "White" is looked up again on each paint
// where it is used.
QiroGEQCurveControl::QiroGEQCurveControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      black(library->GetColor(L"Black")),
      grey90(library->GetColor(L"Grey 90")),
      indication(library->GetColor(L"EQ Indication")),
      borderActive(library->GetColor(L"Border Active"))
{
    isolationFrame.Reset();
    isolationFrame.Init(library);
}

void QiroGEQCurveControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

bool QiroGEQCurveControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before it is dereferenced; the checks on id and kind are left to
    // SetGraphicEqParameter.
    return cell != nullptr && SetGraphicEqParameter(parameters, id, *cell);
}

void QiroGEQCurveControl::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    // Sizes that PaintableSize refuses return before any DC is made; the tests show that zero,
    // negative and INT_MAX sizes leave the target untouched.
    if (!qiro::meters::PaintableSize(w, h)) return;
    MemoryDC dc(target, RECT{0, 0, w, h});
    const FrameStateArguments state = FrameState(parameters);
    // The state is set before Fill so that the fill uses this paint's copy and isolation states.
    isolationFrame.SetState(state.copyState, state.isolationState);
    isolationFrame.Fill(dc, RECT{0, 0, w, h});
    PaintFrame(dc, w, h);
    PaintPlot(dc, w, h);
    isolationFrame.SetIconState(static_cast<unsigned>(parameters.copyMark), static_cast<unsigned>(parameters.secondIcon));
    isolationFrame.DrawIcon(dc, 8, 0, parameters.copyMark);
}

void QiroGEQCurveControl::PaintFrame(HDC dc, int w, int h)
{
    // The outline spans x 4 to w - 4, and the black interior is inset a further 4 px on every
    // side.
    DrawOutline(dc, RECT{4, 0, w - 4, h});
    FillSolid(dc, RECT{8, 4, w - 8, h - 4}, black);
    if (parameters.borderActive != 0) qiro::meters::DrawBorderActiveBars(dc, w, h, borderActive);
    // Either flag draws the frame, and white takes precedence when both are set.
    if (parameters.indicationFrame || parameters.whiteFrame) {
        const COLORREF frame = parameters.whiteFrame ? library->GetColor(L"White") : indication;
        qiro::meters::DrawHighlightFrame(dc, *this, RECT{5, 1, w - 5, h - 1}, black, frame);
    }
}

void QiroGEQCurveControl::PaintPlot(HDC dc, int w, int h)
{
    const GraphicEqScale& scale = ScaleFor(parameters.typeName);
    const int mid = MidRow(h);
    {
        const qiro::Pen pen = qiro::MakeSolidPen(grey90);
        const qiro::SelectionGuard selectPen(dc, pen.get());
        const qiro::SelectionGuard selectBrush(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 10, mid - 21, w - 10, mid + 23);
    }
    qiro::meters::BoxBatch stripes;
    // There are 30 stripes, each 2 px wide, alternating in colour from x 11 to 70; each runs from
    // row mid - 20 to mid + 21.
    for (int k = 0; k < kBands; ++k) stripes.Add(StripeBox(k, mid), k % 2 == 0 ? kEvenStripe : kOddStripe);
    stripes.Fill(dc);
    const int zero = ZeroLineRow(scale, mid);
    // The line reaches x 71, one column past the last stripe. Markers are filled after it and
    // cover it wherever they lie at 0 dB.
    FillSolid(dc, RECT{11, zero, 72, zero + 2}, kZeroLine);

    // Only the value 1 counts as active; any other value, 2 included, draws grey markers and
    // texts.
    const bool active = parameters.active == 1;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, active ? library->GetColor(L"White") : kInactive);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Field Sub Description"));
    const UINT format = DT_CENTER | DT_TOP | DT_SINGLELINE;
    // Each of the three text boxes is 16 px tall and anchored to mid, so the texts follow the
    // plot's height.
    qiro::drawing::DrawTextInBox(dc, scale.texts[0], Box{70, mid - 21, w - 10, mid - 5}, format);
    qiro::drawing::DrawTextInBox(dc, scale.texts[1], Box{70, mid - 5, w - 10, mid + 11}, format);
    qiro::drawing::DrawTextInBox(dc, scale.texts[2], Box{70, mid + 12, w - 10, mid + 28}, format);

    // The markers lie side by side (2 px apart, 2 px wide): one fill for all of them.
    const COLORREF marker = active ? kActiveMarker : kInactive;
    qiro::meters::BoxBatch markers;
    for (int k = 0; k < kBands; ++k) {
        // Band k reads gains[k], which parameter id k + 1 sets.
        markers.Add(MarkerBox(k, MarkerRow(parameters.gains[static_cast<size_t>(k)], scale, mid, h)), marker);
    }
    markers.Fill(dc);
}

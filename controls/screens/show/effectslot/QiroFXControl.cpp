/*
 * Paints one effect slot cell from the parameters the host stores through SetParameter. Each Paint
 * works everything out again: the layout from the size and the compact flag, and the unit index
 * from the unit text. It then draws in order, each step over the last: frame fill, outline, black
 * inner area, bars, highlight, texts, and the icon last. The isolation copy frame is the one piece
 * of state kept between paints. Its state is set only when the unit text gives an index of 0 or
 * more, so a DynamicEQ text or a text with no number keeps the state from the last paint.
 */
#include "QiroFXControl.h"

#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/EffectUnitTitle.h"

using namespace qiro::effects;
using qiro::drawing::ToRect;

// The three colours are read from the library once, here, and Paint uses these stored values.
QiroFXControl::QiroFXControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      black(library->GetColor(L"Black")),
      faderbayBus(library->GetColor(L"FX Faderbay Bus")),
      borderActive(library->GetColor(L"Border Active"))
{
    frame.Reset();
    frame.Init(library);
}

void QiroFXControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

bool QiroFXControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before it is dereferenced. Otherwise the pure table decides: an
    // unknown id, or a cell of the wrong kind, gives false and leaves the stored value as it was.
    return cell != nullptr && SetEffectSlotParameter(parameters, id, *cell);
}

void QiroFXControl::Paint(HDC target, const SIZE& size)
{
    // Any non-zero compact value picks the compact layout.
    const EffectSlotLayout layout = LayOutEffectSlot(size.cx, size.cy, parameters.compact != 0);
    MemoryDC dc(target, ToRect(layout.whole));
    // Computed once and shared by the frame state, the texts and the icon. 0..7 is a real unit, 8
    // or more is a number past the units, -1 is DynamicEQ or "0", and -2 means no number.
    const long long unit = UnitIndexOf(parameters.unitText);
    if (const auto arguments = FrameStateFor(parameters, unit)) {
        frame.SetState(arguments->copyState, arguments->isolationState);
    }
    // The fill goes first and covers the whole cell. The strip right of the outline keeps it, and
    // that is where the tests read the frame state.
    frame.Fill(dc, ToRect(layout.whole));
    DrawOutline(dc, ToRect(layout.outline));
    FillSolid(dc, ToRect(layout.inner), black);
    DrawBars(dc, layout);
    DrawHighlight(dc, layout);
    DrawTexts(dc, layout, unit);
    // For an index of 8 or more, both unit values come back as -1.
    if (unit >= 0) {
        const int a = UnitValueA(parameters, unit);
        frame.SetIconState(static_cast<unsigned>(a), static_cast<unsigned>(UnitValueB(parameters, unit)));
        frame.DrawIcon(dc, layout.iconX, 0, a);
    }
}

void QiroFXControl::DrawBars(HDC dc, const EffectSlotLayout& layout)
{
    // The compact layout has no left margin, so only the right bar is drawn there.
    if (parameters.border == 0) return;
    if (!layout.compact) FillSolid(dc, ToRect(layout.leftBar), borderActive);
    FillSolid(dc, ToRect(layout.rightBar), borderActive);
}

void QiroFXControl::DrawHighlight(HDC dc, const EffectSlotLayout& layout)
{
    // The black area gets its sunken bevel first. The 3-px pen is then drawn with the null brush
    // selected, so Rectangle strokes only the border and leaves the bevelled black inside.
    if (parameters.highlight == 0) return;
    const RECT area = ToRect(layout.highlightArea);
    FillSolid(dc, area, black);
    DrawBevel(dc, area, true);
    const qiro::Pen pen = qiro::MakeSolidPen(faderbayBus, 3);
    const qiro::SelectionGuard penBack(dc, pen.get());
    const qiro::SelectionGuard brushBack(dc, GetStockObject(NULL_BRUSH));
    const RECT outline = ToRect(layout.highlightOutline);
    Rectangle(dc, outline.left, outline.top, outline.right, outline.bottom);
}

void QiroFXControl::DrawTexts(HDC dc, const EffectSlotLayout& layout, long long unit)
{
    constexpr UINT kTitleFormat = DT_SINGLELINE | DT_VCENTER;
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"FX Type Small"));
    // Indices outside 0..7 show only a grey "FX": no type box and no type name.
    if (unit < 0 || unit >= kSlotUnits) {
        SetTextColor(dc, GreyOf(faderbayBus));
        qiro::drawing::DrawTextInBox(dc, L"FX", layout.title, kTitleFormat);
        return;
    }
    // The title and the type box share one colour, so both turn grey together when the unit is
    // off.
    const COLORREF unitColour = UnitIsOn(parameters, unit) ? faderbayBus : GreyOf(faderbayBus);
    SetTextColor(dc, unitColour);
    // Text "3" gives index 2, and the title is EffectUnitTitle(3).
    qiro::drawing::DrawTextInBox(dc, qiro::screens::EffectUnitTitle(unit + 1), layout.title, kTitleFormat);
    FillSolid(dc, ToRect(layout.typeBox), unitColour);
    // Only the type name switches font in the compact layout, because the title has already been
    // drawn.
    if (layout.compact) qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Field Sub Description"));
    SetTextColor(dc, black);
    qiro::drawing::DrawTextInBox(dc, UnitTypeName(parameters, unit), layout.typeText, DT_CENTER | DT_WORDBREAK);
}

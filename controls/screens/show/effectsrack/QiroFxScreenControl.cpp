/*
 * Draws the effects rack screen from values the host sets. SetParameter passes each id and value
 * cell to SetEffectsRackParameter, which fills the shared parameters table. Paint draws the
 * background into a memory device context. It then calls DrawUnit for each unit UnitsDrawn allows,
 * and each unit gets a column with its title, menu button, type box, routing boxes and isolation
 * copy icon. The constructor fetches the image lists by name once, so painting only looks up
 * colours and fonts.
 */
#include "QiroFxScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/EffectUnitTitle.h"

using namespace qiro::effects;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::SelectLibraryFont;

namespace {

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// Image calls take a point, so only the top-left corner of a layout box is used.
POINT TopLeft(const qiro::drawing::Box& box) { return POINT{box.left, box.top}; }

} // namespace

QiroFxScreenControl::QiroFxScreenControl(qiro::ResourceLibrary* resources) : TableBase(resources)
{
    frame.Reset();
    frame.Init(library);
    functionBackground = library->GetImageList(L"SCREEN MENU Function Background");
    selectedBackground = library->GetImageList(L"ZEB FX Selected BG");
    menuButtonOn = library->GetImageList(L"SCREEN FX FXType Menu Button ON");
    menuButtonOff = library->GetImageList(L"SCREEN FX FXType Menu Button OFF");
}

void QiroFxScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroFxScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetEffectsRackParameter(parameters, id, *cell);
}

void QiroFxScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImage(functionBackground, dc, 0, POINT{0, 0}, 0);
    SetBkMode(dc, TRANSPARENT);
    // UnitsDrawn clamps the host's count to 0..8, so the tests get no columns for -4 and eight
    // columns for 9.
    const int units = UnitsDrawn(parameters.units);
    for (int unit = 0; unit < units; ++unit) DrawUnit(dc, unit);
}

void QiroFxScreenControl::DrawUnit(HDC dc, int unit)
{
    // The arrays are indexed from 0, but titles and the selected-unit text count from 1, hence
    // unit + 1 below.
    const auto i = static_cast<std::size_t>(unit);
    const RackColumn column = RackColumnOf(unit);
    const std::wstring title = qiro::screens::EffectUnitTitle(unit + 1);
    const COLORREF white = library->GetColor(L"White");

    SetTextColor(dc, white);
    SelectLibraryFont(dc, library->GetFont(L"FX Title"));
    // The same title is drawn again further down, in the box title area, with the type font.
    DrawTextInBox(dc, title, column.title, kCentred);

    // The host's text is compared exactly with the 1-based number, so "02" or " 2" selects
    // nothing. Only the selected column gets the highlight background and the ON menu button.
    if (IsSelectedUnit(parameters.selectedUnit, unit + 1)) {
        DrawListImageAlpha(selectedBackground, dc, 0, TopLeft(column.selectedImage));
        DrawListImageAlpha(menuButtonOn, dc, 0, TopLeft(column.menuButton));
    } else {
        DrawListImageAlpha(menuButtonOff, dc, 0, TopLeft(column.menuButton));
    }

    const COLORREF box = library->GetColor(L"FX Box");
    // Only exactly 1 counts as active; 0, 2 or any other value draws the box colour greyed.
    SetTextColor(dc, parameters.typeActive[i] == 1 ? box : GreyOf(box));
    SelectLibraryFont(dc, library->GetFont(L"FX Type"));
    DrawTextInBox(dc, title, column.boxTitle, kCentred);

    SetTextColor(dc, library->GetColor(L"Black"));
    // The type name is upper-cased and keeps the type font selected above.
    DrawTextInBox(dc, ToUpper(parameters.typeNames[i]), column.typeName, kCentred);

    // UpperRouting and LowerRouting give no side for a value they don't know, so that side draws
    // neither marker nor text.
    DrawRoutingBox(dc, UpperRouting(column.x, Side::Left, parameters.upperLeftRouting[i]),
                   UpperRouting(column.x, Side::Right, parameters.upperRightRouting[i]), parameters.upperLeftTexts[i],
                   parameters.upperRightTexts[i], white);
    DrawRoutingBox(dc, LowerRouting(column.x, Side::Left, parameters.lowerLeftRouting[i]),
                   LowerRouting(column.x, Side::Right, parameters.lowerRightRouting[i]), parameters.lowerLeftTexts[i],
                   parameters.lowerRightTexts[i], white);

    // The rack never sets a frame state, so the frame stays as reset and shows no icon.
    const int copy = parameters.isolationCopy[i];
    frame.SetIconState(static_cast<unsigned>(copy), 0);
    frame.DrawIcon(dc, column.iconX, kRackIconY, copy);
}

void QiroFxScreenControl::DrawRoutingBox(HDC dc, const std::optional<RoutingSide>& left,
                                         const std::optional<RoutingSide>& right, const std::wstring& leftText,
                                         const std::wstring& rightText, COLORREF white)
{
    // Both markers first, then the texts of the sides that have one.
    for (const auto* side : {&left, &right}) {
        if (*side) FillSolid(dc, qiro::drawing::ToRect((*side)->marker), white);
    }
    SetTextColor(dc, white);
    // A side that is empty returns early, so its text is never drawn.
    const auto drawText = [dc](const std::optional<RoutingSide>& side, const std::wstring& text) {
        if (!side) return;
        // A lone marked side's text hugs its own edge of the shared text box, so it stays on that
        // side's half.
        const UINT alignment = side->alignment == TextAlignment::Left ? DT_LEFT : DT_RIGHT;
        DrawTextInBox(dc, text, side->textBox, alignment | DT_SINGLELINE | DT_VCENTER);
    };
    drawText(left, leftText);
    drawText(right, rightText);
}

/*
 * Paints a configuration switch cell from parameters the host sets. SetParameter fills the
 * parameter block. Initialise fetches the lock image list and sets up the strip background. Paint
 * draws the background, the description and the knob description, then, only when a switch state
 * is set, the value box and one bottom element. Paint reads lockList, so Initialise must run first
 * for a lock image to appear; DrawValueBox is called only from Paint, after its early return.
 */
#include "QiroConfigControl.h"

#include "qiro/ColourMath.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// The text box starts one pixel right of the fill box (x 7 against 6); both share the same top,
// right and bottom edges.
constexpr Box kConfigTextBox{7, 21, 95, 50};
constexpr Box kConfigBoxFill{6, 21, 95, 50};
constexpr COLORREF kImageBoxText = RGB(253, 255, 255);
// A value text equal to this marker makes Paint skip the value box, while the bottom element below
// it is still drawn.
const std::wstring kInvalidText = L"_Invalid";

} // namespace

QiroConfigControl::QiroConfigControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

void QiroConfigControl::Initialise(int width, int height)
{
    const ConfigCellParameters& p = parameters;
    // Looked up again on every Initialise and keyed by the base colour, so base EQ gives "EQ
    // Config Lock"; Paint uses whatever pointer this returned.
    lockList = library->GetImageList(p.baseColour + L" Config Lock");
    // This cell always takes the background from the strip's parity.
    InitialiseCell(*this, width, height, BackgroundColourName(p.baseColour, 1, p.stripIndex, L""), p.backgroundImages,
                   p.backgroundListActive, p.backgroundListInactive);
}

bool QiroConfigControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell gives false and leaves the parameters untouched; otherwise the id table decides
    // whether the value is stored.
    return cell != nullptr && SetConfigParameter(parameters, id, *cell);
}

void QiroConfigControl::Paint(HDC target, const SIZE& size)
{
    const ConfigCellParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    const bool active = p.enabled != 0;
    PaintCellBackground(*this, dc, rect, p.backgroundImages, active);
    PaintCellDescriptionFrom(dc, library, rect, p, active, p.descriptionIsolationMark > 0);
    // In the text colour the description left selected.
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Knob Description"));
    // The knob description takes the left half of the cell from x 4, starting at y 50: a width of
    // 101 gives a right edge of (101 + 1) / 2 = 51.
    const Box knobDescription{4, 50, static_cast<int>((size.cx + 1) / 2), static_cast<int>(size.cy)};
    qiro::drawing::DrawTextInBox(dc, p.knobDescription, knobDescription, DT_LEFT | DT_SINGLELINE);
    // A switch state of -1 means no state, so there is no value box and no bottom element, only
    // what is drawn above.
    if (p.switchState == -1) return;
    COLORREF indication = library->GetColor(IndicationColourName(p.baseColour));
    const bool on = SwitchOn(p.switchState);
    // The box is drawn before the indication colour is greyed, so an inactive cell keeps a
    // full-colour box while its bottom element turns grey.
    if (p.valueText != kInvalidText) DrawValueBox(dc, indication, on);
    if (!active) indication = GreyOf(indication);
    // Only one bottom element is drawn: a locked cell's lock image wins over the setting key,
    // which wins over the switch image, and the lock glyph is drawn when none of them is set.
    switch (BottomElementOf(p.locked, p.settingKey, p.switchAsImage)) {
    case BottomElement::LockImage: PaintLock(dc, rect, *this, true, lockList, indication, on); break;
    case BottomElement::SettingKey: DrawFunctionKey(dc, rect, library, L"ON", L"SETTING", on, on, false); break;
    case BottomElement::SwitchImage:
        // Draws index 0 of the on or off list named by the parameters, at the fixed switch
        // position.
        PaintImage(dc, library->GetImageList(on ? p.switchListOn : p.switchListOff), 0, kSwitchImageAt);
        break;
    case BottomElement::LockGlyph: PaintLock(dc, rect, *this, false, lockList, indication, on); break;
    }
}

void QiroConfigControl::DrawValueBox(HDC dc, COLORREF indication, bool on)
{
    const ConfigCellParameters& p = parameters;
    COLORREF textColour = 0;
    // Image boxes come from the on or off list, placed at the fill box's top-left; a non-zero
    // plainBoxImages picks an opaque draw over an alpha-blended one.
    if (p.boxImages != 0) {
        qiro::ImageList* list = library->GetImageList(on ? p.boxListOn : p.boxListOff);
        const POINT at{kConfigBoxFill.left, kConfigBoxFill.top};
        if (p.plainBoxImages != 0) {
            DrawListImage(list, dc, 0, at, 0);
        } else {
            DrawListImageAlpha(list, dc, 0, at);
        }
        // Named text colours apply only when useTextColours is non-zero; otherwise the text uses
        // the fixed near-white colour.
        textColour = p.useTextColours != 0 ? library->GetColor(on ? p.textColourOn : p.textColourOff) : kImageBoxText;
    } else {
        // The on box is black, so its text takes the contrast of black to stay readable.
        const COLORREF fill = on ? library->GetColor(L"Black") : indication;
        FillSolid(dc, ToRect(kConfigBoxFill), fill);
        textColour = ContrastColour(fill);
    }
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(p.fontName));
    // Measured on the text as given, before any character is blanked.
    const bool fits = qiro::drawing::MeasureText(dc, p.valueText).cx < kConfigBoxWidth;
    // Any non-empty blank set forces left alignment, even when the text contains none of those
    // characters; fits only chooses between the plain and ellipsis forms, so blanks "_" with an
    // overlong text give DT_WORD_ELLIPSIS.
    PaintBoxText(dc, library, kConfigTextBox, p.fontName, textColour, BlankedText(p.valueText, p.blankedCharacters),
                 ConfigTextFormat(!p.blankedCharacters.empty(), fits));
}

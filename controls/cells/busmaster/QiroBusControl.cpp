/*
 * Paints the bus master cell from its parameter set. SetParameter fills the parameters, and
 * Initialise sets up the field colour and background lists. Paint then draws into a memory DC the
 * background, followed by either a marker or bevel alone, or the description, user name, level
 * value, level image and the one switch. The kind label (AUX, GRP, MTX) names the colour,
 * indication and level image lists, and an unknown kind stops after the background. Image lists
 * the paint may need are fetched once in the constructor.
 */
#include "QiroBusControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/BusCell.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

#include <limits>

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

// Top-left of the button image, used by the ON key images and the other switch images alike.
constexpr Point kButtonAt{3, 67};
constexpr COLORREF kUserNameColour = RGB(255, 255, 255);

} // namespace

QiroBusControl::QiroBusControl(qiro::ResourceLibrary* resources)
    : ControlBase(resources)
{
    // Asked now, through the base's library that keeps each answer, so that no paint asks the
    // resource library for them.
    for (const wchar_t* name :
        {L"ZEB Bus Group Background", L"ZEB Bus Matrix Background", L"ZEB AUX SEND Background ON Orange",
         L"ZEB Background Blank", L"ZEB Bus Aux Button Deselect", L"ZEB Bus Aux Button Select",
         L"ZEB Bus Group Button Deselect", L"ZEB Bus Group Button Select", L"ZEB Bus Mtx Button Deselect",
         L"ZEB Bus Mtx Button Select"})
        library->GetImageList(name);
}

// Builds the field colour name from the bevel and strip index with " Bright" as suffix, and passes
// the background image flag and both lists to the shared cell setup.
void QiroBusControl::Initialise(int width, int height)
{
    const BusMasterParameters& p = parameters;
    InitialiseCell(*this, width, height, BackgroundColourName(L"Field", p.bevel, p.stripIndex, L"Bright"),
                   p.backgroundImages, p.backgroundListActive, p.backgroundListInactive);
}

// A null cell is refused before it is dereferenced.
bool QiroBusControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetBusMasterParameter(parameters, id, *cell);
}

void QiroBusControl::FillCellColour(HDC dc, const RECT& rect, const std::wstring& base, bool active)
{
    // The bevel argument is fixed at 1, so the suffix follows only the strip index. An inactive
    // cell gets the greyed fill, which is why the defaults (off state -1) paint the grey of AUX
    // Bright.
    FillRectGreyed(dc, rect, active ? 1 : 0, library->GetColor(BackgroundColourName(base, 1, parameters.stripIndex, L"")));
}

void QiroBusControl::Paint(HDC target, const SIZE& size)
{
    const BusMasterParameters& p = parameters;
    // The paint box from CellPaintBox can be wider than the cell; the tests see one extra column.
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    const std::optional<std::wstring> kindLabel = BusKindLabel(p.busKind, kMasterBusKinds);
    // An unknown kind draws only the background: image 0 of the cell's own lists, or the inactive
    // AUX colour.
    if (!kindLabel) {
        if (p.backgroundImages != 0) {
            DrawBackgroundImage(0, dc, 0, POINT{0, 0}, 0);
        } else {
            FillCellColour(dc, rect, L"AUX", false);
        }
        return;
    }
    const std::wstring& label = *kindLabel;
    // Only an off state of exactly 0 is active; the default -1 and any other value are inactive.
    const bool active = p.offState == 0;
    if (p.backgroundImages != 0) {
        // Uses the list picked by kind and activity rather than the cell's own lists, so an
        // inactive bus draws the blank background.
        PaintImage(dc, library->GetImageList(BusBackgroundList(p.busKind, active)), 0, Point{0, 0});
    } else {
        FillCellColour(dc, rect, label, active);
    }
    // With the bus hidden, only the marker (bevel 0) or a raised bevel is drawn: no text, level or
    // switch.
    if (p.showBus == 0) {
        if (p.bevel == 0) {
            qiro::drawing::DrawIndicationMarker(dc, library, lightPen.get(), blackPen.get(), rect,
                                                IndicationColourName(label), active);
        } else {
            DrawBevel(dc, rect, false);
        }
        return;
    }
    DrawUserName(dc, rect, active);
    // +infinity means no level was set, so the value text is skipped.
    if (p.level != std::numeric_limits<double>::infinity()) {
        PaintCellValue(dc, library, kValueBox, LevelDecibelText(p.level, true, L"dB"));
    }
    // The level image list is the kind label plus " Level", or " Level Grey" when inactive (e.g.
    // "GRP Level Grey"), with levelImage as the image index, drawn over a black area.
    if (p.levelImage != -1) {
        FillBlackArea(dc, library);
        PaintImage(dc, library->GetImageList(label + (active ? L" Level" : L" Level Grey")), p.levelImage,
                   kStatusImageAt);
    }
    DrawSwitch(dc, rect, label, active);
}

// The description is always painted. The user name is drawn over it in the fixed box only when
// non-empty, even if it equals the description.
void QiroBusControl::DrawUserName(HDC dc, const RECT& rect, bool active)
{
    const BusMasterParameters& p = parameters;
    PaintCellDescription(dc, library, rect, p.description, L"", L"White", active, p.descriptionCopyMark > 0, false);
    if (p.userName.empty()) return;
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"User Name"));
    SetTextColor(dc, kUserNameColour);
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::DrawTextInBox(dc, p.userName, kMasterUserNameBox, DT_SINGLELINE | DT_NOPREFIX);
}

void QiroBusControl::DrawSwitch(HDC dc, const RECT& rect, const std::wstring& label, bool active)
{
    const BusMasterParameters& p = parameters;
    // Keys count as active only at exactly 1, and a copy mark above 0 marks them.
    const bool keysActive = p.keysActive == 1;
    const bool marked = p.keyCopyMark > 0;
    const auto drawSwitch = [&](int state, const wchar_t* keyLabel) {
        if (p.buttons != 0) {
            // Image mode uses the on list for any state but 0, while the drawn key is lit only at
            // state 1.
            PaintImage(dc, library->GetImageList(state != 0 ? p.buttonListOn : p.buttonListOff), 0, kButtonAt);
        } else {
            DrawFunctionKey(dc, rect, library, keyLabel, label, state == 1, keysActive, marked);
        }
    };
    switch (BusSwitchOf(p)) {
    case BusSwitch::On:
        // The ON key follows the bus's activity, not the onKey value. Its images come from the
        // kind's select or deselect lists, or from the cell's own lists for kind -1.
        if (p.buttons != 0) {
            PaintImage(dc,
                       library->GetImageList(BusOnButtonList(p.busKind, active, p.buttonListOn, p.buttonListOff)),
                       0, kButtonAt);
        } else {
            DrawFunctionKey(dc, rect, library, L"ON", label, active, keysActive, marked);
        }
        break;
    case BusSwitch::TalkbackAssign: drawSwitch(p.talkback, L"TB ASN"); break;
    case BusSwitch::Solo: drawSwitch(p.solo, L"SOLO"); break;
    case BusSwitch::Select: drawSwitch(p.select, L"SEL"); break;
    case BusSwitch::None: break;
    }
}

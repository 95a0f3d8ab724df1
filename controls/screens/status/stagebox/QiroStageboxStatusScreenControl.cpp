/*
 * Draws the stagebox status page in a fixed order: the background image, the category tabs with
 * StageBox active, the card area when it is shown, and last the selector buttons. Values given to
 * SetParameter are stored through SetStageboxStatusParameter. Each paint recomputes the layout
 * from those values with the pure StageboxSlots and SelectorButtons, so this control only draws.
 * The seven image lists are fetched once in the constructor and reused on every paint.
 */
#include "QiroStageboxStatusScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/CategoryTabs.h"
#include "qiro/screens/StatusCellDrawing.h"

using namespace qiro::screens;
using qiro::drawing::ToRect;

namespace {

const wchar_t* const kStatusFont = L"System E57 Status Text";
const wchar_t* const kTypeFont = L"System Stagebox Type Text";
const wchar_t* const kLetterFont = L"System Stagebox Card Text Bold";
const wchar_t* const kCardColour = L"System - Stagebox - Card";

} // namespace

// The lists are fetched once, in this order.
QiroStageboxStatusScreenControl::QiroStageboxStatusScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      backgroundList(library->GetImageList(L"SCREEN MENU Function Background")),
      panelList(library->GetImageList(L"MENU SYSTEM STAGEBOX Panel")),
      doublePanelList(library->GetImageList(L"MENU SYSTEM STAGEBOX Double Panel")),
      categoryOffList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button OFF")),
      categoryOnList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button ON")),
      squareOffList(library->GetImageList(L"MENU SYSTEM DESK Screen Square Button OFF")),
      squareOnList(library->GetImageList(L"MENU SYSTEM DESK Screen Square Button ON"))
{
}

void QiroStageboxStatusScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroStageboxStatusScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching the stored values.
    return cell != nullptr && SetStageboxStatusParameter(parameters, id, *cell);
}

void QiroStageboxStatusScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    // Texts and status boxes are drawn over the images with no background box.
    SetBkMode(dc, TRANSPARENT);
    // Background image 0 is drawn at the origin under everything else.
    DrawListImage(backgroundList, dc, 0, POINT{0, 0}, 0);
    DrawCategoryTabs(dc, library, StatusCategory::StageBox, categoryOffList, categoryOnList);
    // The card area is skipped only when the connection is -1 and hideCards is non-zero. The
    // buttons are drawn either way.
    if (CardAreaShown(parameters)) PaintCardArea(dc, size.cx);
    PaintSelectorButtons(dc);
}

void QiroStageboxStatusScreenControl::PaintCardArea(HDC dc, int width)
{
    // Slots are laid out against the full canvas width.
    for (const StageboxSlot& slot : StageboxSlots(parameters, width)) {
        // A slot without a card gets no panel image, type or status, only its optional bevel and
        // its letter cell.
        if (slot.hasCard) {
            // The double panel image is used for cards that span more than one slot.
            DrawListImageAlpha(slot.doublePanel ? doublePanelList : panelList, dc, 0,
                               POINT{slot.card.left, slot.card.top});
            DrawTypeText(dc, library, TypeTextBox(slot.card), slot.type, kTypeFont, TypeTextLines::OneLine);
            DrawStatusBox(dc, library, slot.statusBox, slot.status, kStatusFont);
        }
        // Only the placeholder slots shown when there are no card types set the bevel; it is drawn
        // raised.
        if (slot.bevel) DrawBevel(dc, ToRect(slot.card), false);
        // Every slot, with or without a card, gets its letter cell and patch marks.
        DrawSlotCell(dc, library, slot.letter, slot.label, slot.patchIn, slot.patchOut, kCardColour, kLetterFont);
    }
}

void QiroStageboxStatusScreenControl::PaintSelectorButtons(HDC dc)
{
    for (const SelectorButton& button : SelectorButtons(parameters)) {
        // The Main Menu font is selected again on each button, after the previous button's status
        // box was drawn.
        qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Main Menu"));
        // The selected button uses the ON image, shifted 1 px right of its box.
        DrawListImageAlpha(button.selected ? squareOnList : squareOffList, dc, 0,
                           POINT{button.button.left + 1, button.button.top});
        // The caption is black on the selected button and white on the others.
        SetTextColor(dc, library->GetColor(button.selected ? L"Black" : L"White"));
        qiro::drawing::DrawTextInBox(dc, button.text, button.caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawStatusBox(dc, library, button.stateBox, button.state, kStatusFont);
    }
}

/*
 * Draws the system messages page into a memory DC the size of the control. Parameters arrive
 * through SetParameter and are kept in `parameters`. Paint lays down the background image, works
 * out the message position and then draws the buttons, the scroll bar and the body, in that order.
 * Every layout and text rule comes from the MessagesScreen functions: which messages show, the row
 * boxes, the column titles and values, and the outlined row. This file only applies images, fonts
 * and colours. The position is stored by Paint before PaintRows runs, so the scroll bar, the rows
 * and the outline all use one value.
 */
#include "QiroMessagesScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"
#include "qiro/drawing/TableLayout.h"
#include "qiro/screens/CategoryTabs.h"

using namespace qiro::screens;
using qiro::drawing::Box;
using qiro::drawing::ToRect;

namespace {

// Page geometry in pixels as left, top, right, bottom. kScrollBar starts at x 619, inside
// kPageFrame's right edge at 625, so the frame fill covers the bar's leftmost pixels.
constexpr RECT kPageFrame{0, 20, 625, 243};
constexpr RECT kListRect{5, 44, 620, 238};
constexpr RECT kHeader{5, 21, 620, 43};
constexpr RECT kScrollBar{619, 16, 666, 237};
constexpr RECT kSeparators{5, 45, 620, 237};
// Button boxes on the right-hand side, each 97 by 47 pixels.
constexpr Box kRowHeightButton{701, 21, 798, 68};
constexpr Box kAutoScrollButton{701, 71, 798, 118};
constexpr Box kClearButton{701, 171, 798, 218};
constexpr COLORREF kPageFill = 0x272727;
constexpr COLORREF kListFill = 0x333333;
constexpr COLORREF kOutline = 0xFFFFFF;

// Centre, and any value outside the two named cases, falls through to DT_CENTER.
UINT AlignmentFlag(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Left: return DT_LEFT;
    case ColumnAlignment::Right: return DT_RIGHT;
    case ColumnAlignment::Centre: break;
    }
    return DT_CENTER;
}

} // namespace

// The lists are fetched once, in this order.
QiroMessagesScreenControl::QiroMessagesScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      backgroundList(library->GetImageList(L"SCREEN MENU Function Background")),
      scrollUpList(library->GetImageList(L"ScrollBar Scroll Up")),
      scrollDownList(library->GetImageList(L"ScrollBar Scroll Down")),
      scrollTrackList(library->GetImageList(L"SCREEN MENU MSG_LOG Scroll Bar")),
      tableBackgroundList(library->GetImageList(L"SCREEN MENU MSG_LOG List Table BG")),
      buttonOffList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button OFF")),
      buttonOnList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button ON"))
{
}

void QiroMessagesScreenControl::Initialise(int width, int height)
{
    // Only the table base is sized here; the image lists were fetched in the constructor.
    TableBase::Initialise(width, height);
}

bool QiroMessagesScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching the parameters. Otherwise the id and kind checks are
    // SetMessagesScreenParameter's, and its result is passed back.
    return cell != nullptr && SetMessagesScreenParameter(parameters, id, *cell);
}

void QiroMessagesScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImage(backgroundList, dc, 0, POINT{0, 0}, 0);
    // The position is worked out once per paint and kept in a member. PaintRows reads it, and
    // Position() reports it afterwards.
    position = MessagePosition(parameters);
    PaintButtons(dc);
    // ScrollBarPosition caps the position at the message count, so a selection past the end still
    // puts the thumb at the bottom.
    qiro::drawing::DrawScrollBar(dc, kScrollBar, MessageCount(parameters), VisibleMessages(parameters),
                                 ScrollBarPosition(parameters, position), 0, 0, 1, 2, scrollTrackList, scrollUpList,
                                 scrollDownList);
    PaintBody(dc);
}

void QiroMessagesScreenControl::PaintButtons(HDC dc)
{
    // Captions are drawn over the button images, so the background stays transparent. The font
    // chosen here serves all three captions.
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Main Menu"));
    const COLORREF white = library->GetColor(L"White");
    // Only the row-height caption comes from the parameters; all three buttons use the OFF image
    // list.
    DrawCaptionedImage(dc, buttonOffList, kRowHeightButton, RowHeightLabel(parameters), white);
    DrawCaptionedImage(dc, buttonOffList, kAutoScrollButton, L"Auto Scroll", white);
    DrawCaptionedImage(dc, buttonOffList, kClearButton, L"Clear", white);
}

// The page frame is filled after the scroll bar, so it covers the bar's left edge.
void QiroMessagesScreenControl::PaintBody(HDC dc)
{
    // Both fills come before the bevels so the bevels are not painted over. The last bevel
    // argument makes the list sunken and the frame raised.
    FillSolid(dc, kPageFrame, kPageFill);
    FillSolid(dc, kListRect, kListFill);
    DrawBevel(dc, kPageFrame, false);
    DrawBevel(dc, kListRect, true);
    PaintHeader(dc);
    PaintRows(dc);
    // Separators are drawn last so they cross the row shading. kSeparators starts one pixel below
    // the header.
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(HeaderColumns(parameters)), kSeparators,
                                        parameters.widths);
}

void QiroMessagesScreenControl::PaintHeader(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, library->GetColor(L"White"));
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"System Messages Header"));
    // HeaderTitles already gives each title's box and skips columns with no width; only the
    // alignment flag is added here.
    for (const ColumnText& title : HeaderTitles(parameters)) {
        qiro::drawing::DrawTextInBox(dc, title.text, title.box,
                                     AlignmentFlag(AlignmentOf(parameters, title.column)) | DT_VCENTER |
                                         DT_SINGLELINE);
    }
    const COLORREF black = library->GetColor(L"Black");
    // Black lines between header columns, at the same x positions that DrawColumnSeparators uses
    // below the header.
    for (const int x : qiro::drawing::ColumnSeparatorXs(kHeader.left, kHeader.right, parameters.widths,
                                                        HeaderColumns(parameters))) {
        qiro::drawing::DrawLine(dc, x, kHeader.top, x, kHeader.bottom, black);
    }
}

void QiroMessagesScreenControl::PaintRows(HDC dc)
{
    // shown is a half-open range [first, end) of message indices. Each message's row slot is its
    // index minus first.
    const MessageWindow shown = MessagesShown(parameters, position);
    const COLORREF odd = library->GetColor(L"Grey 70");
    const COLORREF even = library->GetColor(L"Grey 90");
    const COLORREF white = library->GetColor(L"White");
    // Double-height rows wrap words onto a second line. Single rows stay on one line and end in an
    // ellipsis.
    const UINT lines = parameters.doubleRows != 0 ? DT_WORDBREAK : DT_SINGLELINE | DT_WORD_ELLIPSIS;
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"System Messages"));
    for (int index = shown.first; index < shown.end; ++index) {
        const Box row = MessageRowBox(parameters, index - shown.first);
        // Shading follows the message index, not the row slot, so a message keeps its shade as the
        // list scrolls.
        FillSolid(dc, ToRect(row), index % 2 != 0 ? odd : even);
        SetTextColor(dc, white);
        for (const ColumnText& value :
             MessageValues(parameters, parameters.messages[static_cast<std::size_t>(index)], row)) {
            qiro::drawing::DrawTextInBox(dc, value.text, value.box,
                                         AlignmentFlag(AlignmentOf(parameters, value.column)) | DT_VCENTER | lines);
        }
    }
    // There is no outline for auto scroll, for an empty list or for a position past the last
    // message. Otherwise the row is found the same way as in the loop.
    if (const auto outlined = OutlinedMessage(parameters, position)) {
        qiro::drawing::DrawBorder(dc, ToRect(MessageRowBox(parameters, *outlined - shown.first)), kOutline);
    }
}

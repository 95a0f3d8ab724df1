/*
 * Windows GDI control that draws the clipboard library page from stored parameters. The
 * constructor fetches all image lists, Initialise loads the names font before the base
 * initialisation, SetParameter stores values through SetClipboardParameter, and Paint draws into a
 * memory DC the background, the main panel and, only while importExport is "true", the drive
 * panel. Both panels draw their list with PaintList, which gets the rows from LayOutClipboardList
 * and draws them in three passes; the main panel lends PaintList its action label, which becomes
 * "SEL" when the middle row shows the current entry. Paint order matters, since later drawing
 * covers earlier drawing.
 */
#include "QiroClipboardLibraryScreenControl.h"

#include "ClipboardList.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/ClipGuard.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/ScreenDrawing.h"

using namespace qiro::screens;
using qiro::drawing::RowCountOf;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::ItemOrDefault;
using qiro::drawing::SelectLibraryFont;
using qiro::drawing::ToBox;
using qiro::drawing::ToRect;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kLightGrey = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF kButtonColumn = RGB(0x26, 0x26, 0x26);
constexpr COLORREF kEvenRow = RGB(0x33, 0x33, 0x33);
constexpr COLORREF kOddRow = RGB(0x24, 0x24, 0x24);
constexpr UINT kLineFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER;
// The footers and the message line sit at the top of their rectangles.
constexpr UINT kFooterFormat = DT_LEFT | DT_SINGLELINE;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
// Values passed as DrawImageButtonEx's line argument; labels containing a line break use
// kTwoLines.
constexpr int kSingleLine = 1;
constexpr int kTwoLines = 0;
constexpr const wchar_t* kButtonFont = L"Screen Button Label";

// White and any value not listed fall through to white.
COLORREF NameColourOf(NameColour colour)
{
    switch (colour) {
    case NameColour::LightGrey: return kLightGrey;
    case NameColour::Black: return RGB(0, 0, 0);
    case NameColour::Yellow: return kYellow;
    case NameColour::White: break;
    }
    return kWhite;
}

} // namespace

// Every image list is fetched once here through the resource library and reused by each paint.
QiroClipboardLibraryScreenControl::QiroClipboardLibraryScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      backgroundList(library->GetImageList(L"Screen Textured Background 800_300")),
      scrollUpList(library->GetImageList(L"SCREEN MENU SHOW Scroll Up")),
      scrollDownList(library->GetImageList(L"SCREEN MENU SHOW Scroll Down")),
      scrollTrackList(library->GetImageList(L"SCREEN CPL ScrollBar BG")),
      listTableList(library->GetImageList(L"SCREEN CPL List Table BG")),
      driveListTableList(library->GetImageList(L"SCREEN CPL Ext List Table BG")),
      rowSelectList(library->GetImageList(L"SCREEN MENU SHOW Table Row Select")),
      driveRowSelectList(library->GetImageList(L"SCREEN MENU SHOW Ext Table Row Select")),
      greenButtonList(library->GetImageList(L"SCREEN CPL Green Button OFF")),
      redButtonList(library->GetImageList(L"SCREEN CPL Red Button OFF")),
      blackButtonList(library->GetImageList(L"SCREEN CPL Black Button OFF")),
      greyButtonOffList(library->GetImageList(L"SCREEN MENU SHOW Light Grey Button OFF")),
      greyButtonOnList(library->GetImageList(L"SCREEN MENU SHOW Light Grey Button ON")),
      leftArrowList(library->GetImageList(L"SCREEN MENU SHOW Left Arrow Button")),
      rightArrowList(library->GetImageList(L"SCREEN MENU SHOW Right Arrow Button"))
{
}

void QiroClipboardLibraryScreenControl::Initialise(int width, int height)
{
    namesFont = library->GetFont(L"ShowList Names");
    TableBase::Initialise(width, height);
}

bool QiroClipboardLibraryScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is rejected before it is dereferenced.
    return cell != nullptr && SetClipboardParameter(parameters, id, *cell);
}

void QiroClipboardLibraryScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    const bool importExport = IsTrue(parameters.importExport);
    DrawListImageAlpha(backgroundList, dc, 0, POINT{0, 0});
    DrawListImageAlpha(listTableList, dc, 0, POINT{23, 73});
    // The drive table background is drawn only when the drive panel itself is drawn below.
    if (importExport) DrawListImageAlpha(driveListTableList, dc, 0, POINT{476, 73});
    SetTextColor(dc, library->GetColor(L"White"));
    SelectLibraryFont(dc, namesFont);
    SetBkMode(dc, TRANSPARENT);
    PaintMainPanel(dc);
    if (importExport) PaintDrivePanel(dc);
}

void QiroClipboardLibraryScreenControl::PaintButton(HDC dc, const RECT& rect, const std::wstring& text, int dx,
                                                    int dy, qiro::ImageList* list, int singleLine)
{
    qiro::drawing::DrawImageButtonEx(dc, library, rect, text, kButtonFont, dx, dy, list, list, false, singleLine, 1);
}

void QiroClipboardLibraryScreenControl::PaintMainPanel(HDC dc)
{
    const ClipboardParameters& p = parameters;
    FillSolid(dc, RECT{23, 73, 74, 275}, kButtonColumn);
    DrawTextInBox(dc, ClipboardPath(p.level, p.libraryName, p.typeName), Box{23, 3, 374, 23}, kLineFormat);
    // Not const: PaintList may overwrite it before the action button is drawn.
    std::wstring action = ActionLabel(p.level, p.pending);
    const std::wstring remove = DeleteLabel(p.level);
    // SAVE AS and NEW appear only at the libraries level.
    if (p.level == kLibrariesLevel) {
        PaintButton(dc, RECT{276, 26, 319, 69}, L"SAVE\nAS", 0, 2, greyButtonOffList, kTwoLines);
        PaintButton(dc, RECT{326, 26, 369, 69}, L"NEW", 0, 2, greyButtonOffList, kSingleLine);
    }
    PaintButton(dc, RECT{23, 74, 70, 120}, L"LIBS", 0, 0, blackButtonList, kSingleLine);
    PaintButton(dc, RECT{23, 124, 70, 170}, L"DIR\nUP", 0, 9, blackButtonList, kTwoLines);
    PaintButton(dc, RECT{23, 175, 70, 221}, L"NAME", 0, 0, blackButtonList, kSingleLine);
    PaintButton(dc, RECT{23, 225, 70, 271}, remove, 0, 0, redButtonList, kSingleLine);

    // The scroll bar and the list use the same clamped position, so the thumb matches the rows
    // shown.
    const int position = ClampedPosition(p.selected, p.entries.size());
    const int total = RowCountOf(p.entries.size());
    qiro::drawing::DrawScrollBar(dc, RECT{324, 73, 364, 263}, total, kClipboardRows, position, 3, 4, -1, 1,
                                 scrollTrackList, scrollUpList, scrollDownList);
    // The name column width is columnWidths[0] or ItemOrDefault's fallback; only the libraries
    // level colours the current entry yellow.
    PaintList(dc, p.entries, rowSelectList, RECT{74, 74, 322, 274}, position, ItemOrDefault(p.columnWidths, 0),
              p.level == kLibrariesLevel, action);
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(p.columnWidths.size()),
                                        RECT{74, 75, 322, 273}, p.columnWidths);

    // PaintList leaves its own font and colour selected, so both are set again before the footer.
    SelectLibraryFont(dc, library->GetFont(L"ShowList Names"));
    SetTextColor(dc, library->GetColor(L"White"));
    DrawTextInBox(dc, ClipboardFooter(p.entries.size(), p.freeSpace), Box{23, 275, 254, 295}, kFooterFormat);
    SetTextColor(dc, kYellow);
    DrawTextInBox(dc, p.message, Box{23, 49, 250, 69}, kFooterFormat);
    // Drawn last, over the list, with the label PaintList may have changed to "SEL".
    if (IsTrue(p.showAction)) PaintButton(dc, RECT{198, 150, 241, 193}, action, 3, 7, greenButtonList, kSingleLine);
}

void QiroClipboardLibraryScreenControl::PaintDrivePanel(HDC dc)
{
    const ClipboardParameters& p = parameters;
    SelectLibraryFont(dc, library->GetFont(L"ShowList Names"));
    SetTextColor(dc, kWhite);
    DrawTextInBox(dc, ClipboardFooter(p.driveEntries.size(), p.driveFreeSpace), Box{476, 275, 700, 295}, kFooterFormat);
    DrawTextInBox(dc, ClipboardPath(p.driveLevel, p.driveLibraryName, p.driveTypeName), Box{476, 3, 774, 23},
                  kLineFormat);
    const std::wstring remove = DeleteLabel(p.driveLevel);
    FillSolid(dc, RECT{476, 73, 527, 275}, kButtonColumn);
    qiro::drawing::DrawBevelColours(dc, RECT{476, 73, 775, 275}, RGB(0, 0, 0), RGB(0x5B, 0x5B, 0x5B));

    // The three buttons sit 50 px apart from x 627; the one matching usbDrive is drawn on, and a
    // value outside 0 to 2 turns none on.
    const wchar_t* const usb[] = {L"USB\n1", L"USB\n2", L"USB\n3"};
    for (int k = 0; k < 3; ++k) {
        qiro::drawing::DrawImageButtonEx(dc, library, RECT{627 + 50 * k, 21, 670 + 50 * k, 69}, usb[k], kButtonFont,
                                         3, 10, greyButtonOnList, greyButtonOffList, p.usbDrive == k, kTwoLines, 1);
    }
    PaintButton(dc, RECT{476, 124, 523, 170}, L"DIR\nUP", 0, 9, blackButtonList, kTwoLines);
    PaintButton(dc, RECT{476, 175, 523, 221}, L"NAME", 0, 0, blackButtonList, kSingleLine);
    PaintButton(dc, RECT{476, 225, 523, 271}, remove, 0, 0, redButtonList, kSingleLine);

    const int position = ClampedPosition(p.driveSelected, p.driveEntries.size());
    qiro::drawing::DrawScrollBar(dc, RECT{726, 71, 768, 264}, RowCountOf(p.driveEntries.size()), kClipboardRows,
                                 position, 3, 3, -1, 3, scrollTrackList, scrollUpList, scrollDownList);
    // Takes the label PaintList may set; the drive panel ignores it and always labels its action
    // "SEL".
    std::wstring scratch;
    // The drive list uses width entry 1 and never colours the current entry.
    const RECT middle = PaintList(dc, p.driveEntries, driveRowSelectList, RECT{527, 74, 723, 274}, position,
                                  ItemOrDefault(p.columnWidths, 1), false, scratch);
    // The separators use the widths with the first replaced by the drive name width, e.g. {120,
    // 90} gives {90, 90}.
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(p.columnWidths.size()),
                                        RECT{527, 75, 723, 273}, DriveSeparatorWidths(p.columnWidths));
    // The yellow border goes around the middle row PaintList returns.
    qiro::drawing::DrawBorder(dc, middle, kYellow);

    SelectLibraryFont(dc, library->GetFont(kButtonFont));
    DrawTextInBox(dc, L"IMPORT\nEXPORT", Box{380, 66, 470, 141}, DT_CENTER | DT_END_ELLIPSIS);
    DrawListImageAlpha(leftArrowList, dc, 0, POINT{399, 101});
    DrawListImageAlpha(rightArrowList, dc, 0, POINT{399, 162});
    if (IsTrue(p.showDriveAction)) PaintButton(dc, RECT{598, 150, 641, 195}, L"SEL", 3, 7, greenButtonList, kSingleLine);
}

// Draws one list's seven rows inside rect and returns the middle row's rectangle; it sets
// actionLabel to "SEL" when that row shows the current entry and leaves it unchanged otherwise.
RECT QiroClipboardLibraryScreenControl::PaintList(HDC dc, const std::vector<std::wstring>& entries,
                                                  qiro::ImageList* rowSelect, const RECT& rect, int position,
                                                  int nameWidth, bool markCurrent, std::wstring& actionLabel)
{
    SetTextColor(dc, kWhite);
    SelectLibraryFont(dc, library->GetFont(L"System Messages"));
    SetBkMode(dc, TRANSPARENT);
    const ClipboardListShape shape{ToBox(rect),       position,          nameWidth,
                                   FileNamePart(parameters.libraryName), markCurrent, parameters.marked,
                                   parameters.secondMarked};
    const HFONT names = library->GetFont(L"ShowList Names");
    const HFONT italic = library->GetFont(L"ShowList Names Italic");
    const HFONT times = library->GetFont(L"ShowList Times");
    const COLORREF white = library->GetColor(L"White");
    // Replaced by the middle row below, since the layout always yields row 3 as the middle one.
    RECT middle = rect;
    // Nothing of a row leaves the list, whatever the name width.
    const qiro::drawing::ClipGuard clip(dc, rect);
    // Row backgrounds first, then the names, then the times: the cells of a row never overlap,
    // so the picture is the one of drawing row by row, with a font selection per pass instead
    // of two per row.
    const std::vector<ClipboardRow> rows = LayOutClipboardList(entries, shape);
    for (const ClipboardRow& row : rows) {
        if (row.middle) {
            DrawListImageAlpha(rowSelect, dc, 0, POINT{row.row.left, row.row.top});
            middle = ToRect(row.row);
            if (row.current) actionLabel = L"SEL";
        } else {
            // The fill alternates by sequence index rather than by row, so each entry keeps its
            // colour as the list scrolls.
            FillSolid(dc, ToRect(row.row), row.sequenceIndex % 2 == 0 ? kEvenRow : kOddRow);
        }
    }
    HFONT selected = nullptr;
    for (const ClipboardRow& row : rows) {
        // A name column of no width has no cell and draws no name.
        if (!row.nameCell) continue;
        const HFONT font = row.italic ? italic : names;
        // The font is selected only when it changes from the previous row's.
        if (font != selected) {
            SelectLibraryFont(dc, font);
            selected = font;
        }
        SetTextColor(dc, NameColourOf(row.colour));
        // Only a marked middle-row name gets an opaque white background; resetting to transparent
        // after each name keeps later rows from inheriting it.
        if (row.onWhite) {
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, kWhite);
        }
        DrawTextInBox(dc, row.name, *row.nameCell, DT_LEFT | kCellFormat);
        SetBkMode(dc, TRANSPARENT);
    }
    // The times pass uses one font and one colour for all rows.
    SelectLibraryFont(dc, times);
    SetTextColor(dc, white);
    for (const ClipboardRow& row : rows) {
        if (row.timeCell) DrawTextInBox(dc, row.time, *row.timeCell, DT_CENTER | kCellFormat);
    }
    return middle;
}

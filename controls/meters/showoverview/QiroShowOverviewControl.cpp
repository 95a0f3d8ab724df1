/*
 * Paints the show-management page from its stored parameters. Paint draws, into a memory DC, the
 * background, the loaded show, the fixed buttons, the scroll bar, the show list with its column
 * separators and the storage line. It then draws the external storage part unless externalSwitch
 * is exactly "false". SetParameter only stores values through SetShowOverviewParameter, so each
 * change appears on the next Paint. DrawShowList serves both lists, steered by a ListPlace, and
 * takes its rows from LayOutShowRows and each entry's texts from ParseShowEntry. Initialise has to
 * run before Paint, because Paint and DrawLoadedShow reselect the names font it fetches.
 */
#include "QiroShowOverviewControl.h"

#include "ShowListText.h"
#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/RowWindow.h"
#include "qiro/drawing/ScreenDrawing.h"
#include "qiro/meters/FieldSize.h"

#include <algorithm>

#include <shlwapi.h>

using namespace qiro::meters::showoverview;
using qiro::drawing::DrawImageButton;
using qiro::drawing::DrawImageButtonEx;
using qiro::drawing::ItemOrDefault;
using qiro::drawing::SelectLibraryFont;

namespace {

// Text colour for the default entries that DrawShowList draws in italics.
constexpr COLORREF kItalicText = 0xF0F0F0;
// COLORREF is laid out as 0x00BBGGRR, so this value sets red and green at full and blue at zero.
constexpr COLORREF kLoadedShow = 0x00FFFF; // yellow
constexpr COLORREF kButtonPanel = 0x3E3E3E;
const wchar_t* const kButtonFont = L"Screen Button Label";
const wchar_t* const kStorageFont = L"ShowList Names Size 12";

void DrawPlainText(HDC dc, const std::wstring& text, RECT box, UINT format)
{
    // DT_NOPREFIX makes an '&' in a show name print literally instead of underlining the next
    // character.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_NOPREFIX);
}

// Several lines with their measured block centred vertically in box when shorter than it.
void DrawCentredBlock(HDC dc, const std::wstring& text, RECT box, UINT format)
{
    // DT_CALCRECT only measures, writing the needed size into the copy so the real box is kept.
    // For example, a 50-pixel box with a 32-pixel block moves its top down by 9.
    RECT measured = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT | DT_NOPREFIX);
    const int height = static_cast<int>(measured.bottom - measured.top);
    const int room = static_cast<int>(box.bottom - box.top);
    if (height < room) box.top += (room - height) / 2;
    DrawPlainText(dc, text, box, format);
}

} // namespace

// All image lists are fetched once at construction; the fonts are fetched in Initialise or at
// paint time.
QiroShowOverviewControl::QiroShowOverviewControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      functionBackground(library->GetImageList(L"SCREEN MENU Function Background")),
      blackButton(library->GetImageList(L"SCREEN MENU SHOW Black Button")),
      redButton(library->GetImageList(L"SCREEN MENU SHOW Red Button")),
      lightGreyOff(library->GetImageList(L"SCREEN MENU SHOW Light Grey Button OFF")),
      lightGreyOn(library->GetImageList(L"SCREEN MENU SHOW Light Grey Button ON")),
      scrollUp(library->GetImageList(L"SCREEN MENU SHOW Scroll Up")),
      scrollDown(library->GetImageList(L"SCREEN MENU SHOW Scroll Down")),
      scrollBar(library->GetImageList(L"SCREEN MENU SHOW Scroll Bar")),
      leftArrow(library->GetImageList(L"SCREEN MENU SHOW Left Arrow Button")),
      rightArrow(library->GetImageList(L"SCREEN MENU SHOW Right Arrow Button")),
      listBackground(library->GetImageList(L"SCREEN MENU SHOW List Table BG")),
      externalListBackground(library->GetImageList(L"SCREEN MENU SHOW Ext List Table BG")),
      rowSelect(library->GetImageList(L"SCREEN MENU SHOW Table Row Select")),
      externalRowSelect(library->GetImageList(L"SCREEN MENU SHOW Ext Table Row Select")),
      longButton(library->GetImageList(L"SCREEN MENU SHOW Light Grey Long Button"))
{
}

void QiroShowOverviewControl::Initialise(int width, int height)
{
    // The names font is kept because Paint selects it and DrawLoadedShow restores it after
    // switching fonts.
    namesFont = library->GetFont(L"ShowList Names");
    TableBase::Initialise(width, height);
}

bool QiroShowOverviewControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused with false instead of being dereferenced.
    return cell != nullptr && SetShowOverviewParameter(parameters, id, *cell);
}

void QiroShowOverviewControl::Paint(HDC target, const SIZE& size)
{
    // A size that PaintableSize rejects draws nothing at all, not even the background.
    if (!qiro::meters::PaintableSize(size.cx, size.cy)) return;
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    const ShowOverviewParameters& p = parameters;
    SetBkMode(dc, TRANSPARENT);
    DrawListImage(functionBackground, dc, 0, POINT{0, 0});
    SetTextColor(dc, library->GetColor(L"White"));
    SelectLibraryFont(dc, namesFont);
    DrawListImageAlpha(listBackground, dc, 0, POINT{0, 22});
    // DrawLoadedShow selects its own font and puts namesFont back before the buttons are drawn.
    DrawLoadedShow(dc);

    // Only SHOW DFLTs can show its pressed image, whenever showDefaults is non-zero; SAVE AS and
    // SAVE always pass false.
    DrawImageButtonEx(dc, library, RECT{323, 25, 374, 69}, L"SHOW\nDFLTs", kButtonFont, -8, 8, lightGreyOn, blackButton,
                      p.showDefaults != 0, 0, 1);
    DrawImageButtonEx(dc, library, RECT{274, 25, 320, 69}, L"SAVE\nAS", kButtonFont, -4, 8, blackButton, blackButton, false,
                      0, 1);
    DrawImageButtonEx(dc, library, RECT{225, 25, 271, 69}, L"SAVE", kButtonFont, -4, 0, blackButton, blackButton, false, 1,
                      1);
    const RECT panel{23, 71, 368, 227};
    FillSolid(dc, panel, kButtonPanel);
    qiro::drawing::DrawBorder(dc, panel, library->GetColor(L"Grey 45"));
    DrawImageButton(dc, library, RECT{27, 78, 70, 121}, L"LOAD", kButtonFont, blackButton, blackButton, false, 1);
    DrawImageButton(dc, library, RECT{27, 128, 70, 171}, L"NAME", kButtonFont, blackButton, blackButton, false, 1);
    DrawImageButton(dc, library, RECT{27, 178, 70, 221}, L"DEL", kButtonFont, redButton, redButton, false, 1);

    // The entry count drives the scroll bar, the list rows and the storage line alike.
    const int count = qiro::drawing::RowCountOf(p.shows.size());
    // The selection is clamped before it is used. For example, selectedShow 9 with 4 shows selects
    // 3, and an empty list selects 0.
    const int selected = ClampSelection(p.selectedShow, count);
    // The 5 passed here matches the five rows LayOutShowRows lays out, so the bar and the list
    // scroll together.
    qiro::drawing::DrawScrollBar(dc, RECT{320, 70, 362, 219}, count, 5, selected, 3, 2, 1, 3, scrollBar, scrollUp,
                                 scrollDown);
    // The first column width bounds the names. When showDefaults is set, the first defaultEntries
    // rows are italic, and the loaded show is marked in this list only.
    DrawShowList(dc, p.shows,
                 ListPlace{RECT{74, 74, 322, 224}, rowSelect, selected, ItemOrDefault(p.columnWidths, 0),
                           p.showDefaults != 0, p.defaultEntries, true});
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(p.columnWidths.size()),
                                        RECT{74, 75, 322, 223}, p.columnWidths);
    // The storage line gets the unclamped count, so an empty list reads "Items: 0".
    DrawStorageLine(dc, RECT{23, 225, 254, 245}, count, p.freeSpace);
    // Any other text, including an empty one, draws the external part.
    if (p.externalSwitch != L"false") DrawExternalPart(dc);
}

void QiroShowOverviewControl::DrawLoadedShow(HDC dc)
{
    SelectLibraryFont(dc, library->GetFont(L"ShowList Names"));
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    DrawPlainText(dc, L"Loaded Show:", RECT{23, 26, 265, 46}, format);
    // When the path has no non-empty piece, only the "Loaded Show:" label is drawn.
    const std::wstring name = LastPathPiece(parameters.loadedShowPath);
    if (!name.empty()) {
        // The previous text colour is restored so that later text on the page stays white.
        const COLORREF previous = SetTextColor(dc, kLoadedShow);
        DrawPlainText(dc, name, RECT{23, 47, 265, 69}, format);
        SetTextColor(dc, previous);
    }
    SelectLibraryFont(dc, namesFont);
}

void QiroShowOverviewControl::DrawStorageLine(HDC dc, const RECT& rect, int count, double freeSpace)
{
    // The storage font is left selected; callers that draw text afterwards select their own font.
    SelectLibraryFont(dc, library->GetFont(kStorageFont));
    DrawPlainText(dc, FormatStorageInfo(count, freeSpace), rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

void QiroShowOverviewControl::DrawShowList(HDC dc, const std::vector<std::wstring>& entries, const ListPlace& place)
{
    SetBkMode(dc, TRANSPARENT);
    const COLORREF white = library->GetColor(L"White");
    const COLORREF black = library->GetColor(L"Black");
    const COLORREF grey90 = library->GetColor(L"Grey 90");
    const COLORREF grey70 = library->GetColor(L"Grey 70");
    HFONT names = library->GetFont(L"ShowList Names");
    HFONT italics = library->GetFont(L"ShowList Names Italic");
    HFONT times = library->GetFont(L"ShowList Times");
    SetTextColor(dc, white);
    // The loaded show's file name, as the path's last part names it.
    const std::wstring loaded = place.markLoaded ? std::wstring(PathFindFileNameW(parameters.loadedShowPath.c_str())) : L"";
    const int count = qiro::drawing::RowCountOf(entries.size());
    const std::wstring placeholder = kPlaceholderEntry;
    const LONG left = place.rect.left;
    const LONG right = place.rect.right;
    const int nameRight = OffsetX(left, place.nameWidth);
    const int timeLeft = OffsetX(nameRight, 2);
    for (const ShowRow& row : LayOutShowRows(place.rect.top, place.selected, count)) {
        // Rows at or past the count draw the placeholder. Split at '%', it gives the tokens "nam",
        // " ", "tim", " ", so its name is a single blank and its date and clock are empty.
        const ShowEntry entry = ParseShowEntry(row.index < count ? qiro::drawing::ItemOr(entries, row.index, placeholder)
                                                                 : placeholder);
        // Italic rows are the first italicCount indices of the list, not of the visible rows.
        const bool italic = place.italic && row.index < place.italicCount;
        SelectLibraryFont(dc, italic ? italics : names);
        // The colour is reset for every row, so one row's loaded-show yellow does not carry into
        // the next.
        COLORREF text = italic ? kItalicText : white;
        const RECT box{left, row.top, right, row.top + row.height};
        if (row.selected) {
            FillSolid(dc, box, black);
            DrawListImageAlpha(place.rowSelect, dc, 0, POINT{left, row.top});
        } else {
            FillSolid(dc, box, row.greyNinety ? grey90 : grey70);
        }
        // The loaded-show colour wins over the italic colour when a default entry is the loaded
        // show.
        if (place.markLoaded && loaded == entry.name) text = kLoadedShow;
        SetTextColor(dc, text);
        const RECT nameBox{left + 2, row.top, nameRight, box.bottom};
        // Only the selected row is 50 pixels tall, so only its name may wrap onto several lines,
        // centred as a block.
        if (row.selected) {
            DrawCentredBlock(dc, entry.name, nameBox, DT_WORDBREAK | DT_WORD_ELLIPSIS);
        } else {
            DrawPlainText(dc, entry.name, nameBox, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        }
        SelectLibraryFont(dc, times);
        SetTextColor(dc, white);
        // The date and clock are stacked in the time column. For example, with top 74 and height
        // 25, middle is 87, so the date is bottom-aligned in 75–87 and the clock fills 85–98.
        const int middle = row.top + row.height / 2 + 1;
        DrawPlainText(dc, entry.date, RECT{timeLeft, row.top + 1, right, middle}, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
        DrawPlainText(dc, entry.clock, RECT{timeLeft, middle - 2, right, box.bottom - 1}, DT_CENTER | DT_SINGLELINE);
    }
}

void QiroShowOverviewControl::DrawExternalPart(HDC dc)
{
    const ShowOverviewParameters& p = parameters;
    DrawListImageAlpha(externalListBackground, dc, 0, POINT{476, 73});
    // Capped at 3 because there are only three selector rectangles; a zero or negative value draws
    // no selector.
    const int selectors = std::min(p.externalSelectors, 3);
    const int count = qiro::drawing::RowCountOf(p.externalShows.size());
    // The external storage line appears only while a drawn selector is pressed.
    if (p.pressedSelector >= 0 && p.pressedSelector < selectors) {
        DrawStorageLine(dc, RECT{476, 225, 700, 245}, count, p.externalFreeSpace);
    }
    const RECT selectorRects[3] = {{627, 24, 670, 69}, {677, 24, 720, 69}, {727, 24, 770, 69}};
    for (int k = 0; k < selectors; ++k) {
        DrawImageButtonEx(dc, library, selectorRects[k], L"EXT\n" + std::to_wstring(k + 1), kButtonFont, 5, 9, lightGreyOn,
                          lightGreyOff, k == p.pressedSelector, 0, 1);
    }
    DrawImageButton(dc, library, RECT{480, 128, 523, 171}, L"NAME", kButtonFont, blackButton, blackButton, false, 1);
    DrawImageButton(dc, library, RECT{480, 178, 523, 221}, L"DEL", kButtonFont, redButton, redButton, false, 1);
    const int selected = ClampSelection(p.selectedExternal, count);
    qiro::drawing::DrawScrollBar(dc, RECT{722, 70, 764, 219}, count, 5, selected, 3, 2, 1, 3, scrollBar, scrollUp,
                                 scrollDown);
    // The external names take the second column width, or the default when there is no second
    // width.
    const int nameWidth = ItemOrDefault(p.columnWidths, 1);
    DrawShowList(dc, p.externalShows, ListPlace{RECT{528, 74, 724, 224}, externalRowSelect, selected, nameWidth, false, 0, false});
    // The external list's lines start one name width in and then follow the widths from the
    // second on, as the show list's follow them from the first.
    std::vector<int> widths{nameWidth};
    if (p.columnWidths.size() > 1) widths.insert(widths.end(), p.columnWidths.begin() + 1, p.columnWidths.end());
    // For example, widths {120, 60, 40} give nameWidth 60 and separators at {60, 60, 40}, with the
    // count still 3.
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(p.columnWidths.size()), RECT{528, 75, 724, 223},
                                        widths);
    SelectLibraryFont(dc, library->GetFont(kButtonFont));
    DrawCentredBlock(dc, L"IMPORT\nEXPORT", RECT{380, 66, 470, 141}, DT_CENTER | DT_END_ELLIPSIS);
    DrawListImageAlpha(leftArrow, dc, 0, POINT{399, 101});
    DrawListImageAlpha(rightArrow, dc, 0, POINT{399, 162});
    // The external name is shown in brackets on the button's second line.
    DrawImageButtonEx(dc, library, RECT{476, 26, 595, 69}, L"EXT STORAGE\n[" + p.externalName + L"]",
                      L"Screen Button Label Size 10", 0, 9, longButton, longButton, false, 0, 1);
}

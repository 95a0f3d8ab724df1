/*
 * Paints the Tavlo status page into a memory DC over the control's size. The background and logo
 * go down first, then the category tabs, the state panel and the device table, so each later part
 * draws over the earlier ones. SetParameter fills parameters, and each paint step reads its looks,
 * texts and row layout from the screen helpers (TavloStateBox, TavloAddressText,
 * LayOutDeviceRows). The image lists are fetched once in the constructor and only read while
 * painting.
 */
#include "QiroTavloStatusScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"
#include "qiro/screens/CategoryTabs.h"
#include "qiro/screens/ScreenText.h"

using namespace qiro::screens;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::SelectLibraryFont;
using qiro::drawing::ToRect;

namespace {

constexpr POINT kLogoAt{4, 181};
constexpr POINT kTableFrameAt{230, 20};
constexpr RECT kTableHeader{235, 21, 620, 43};
constexpr RECT kScrollBar{628, 19, 673, 210};
// The number of table rows the scroll bar treats as visible at once.
constexpr int kVisibleRows = 6;
// The column separators run from y 45 to 209 between the table's left and right edges.
constexpr RECT kSeparatorArea{235, 45, 620, 209};
// The fill of a connected state box, drawn inside a green pen; this grey is the same in RGB and
// BGR byte order.
constexpr COLORREF kConnectedBoxFill = 0x5A5A5A;
constexpr COLORREF kSelectedRowOutline = RGB(255, 255, 0);

} // namespace

// The lists are fetched once, in this order; "MENU SYSTEM TAVLO Table Row Select" is asked for
// like the rest but never drawn.
QiroTavloStatusScreenControl::QiroTavloStatusScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      logoList(library->GetImageList(L"TavloLogo")),
      backgroundList(library->GetImageList(L"SCREEN MENU Function Background")),
      scrollUpList(library->GetImageList(L"SCREEN MENU TAVLO ScrollBar Up")),
      scrollDownList(library->GetImageList(L"SCREEN MENU TAVLO ScrollBar Down")),
      scrollTrackList(library->GetImageList(L"SCREEN MENU TAVLO ScrollBar")),
      tableFrameList(library->GetImageList(L"MENU SYSTEM TAVLO Table Frame")),
      rowSelectList(library->GetImageList(L"MENU SYSTEM TAVLO Table Row Select")),
      categoryOffList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button OFF")),
      categoryOnList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button ON"))
{
}

void QiroTavloStatusScreenControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

// A null cell is rejected without touching the stored parameters.
bool QiroTavloStatusScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetTavloStatusParameter(parameters, id, *cell);
}

void QiroTavloStatusScreenControl::Paint(HDC target, const SIZE& size)
{
    // Every step below paints through dc, so parts later in the order cover earlier ones.
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImage(backgroundList, dc, 0, POINT{0, 0}, 0);
    DrawListImage(logoList, dc, 0, kLogoAt, 0);
    DrawCategoryTabs(dc, library, StatusCategory::Tavlo, categoryOffList, categoryOnList);
    PaintStatePanel(dc);
    PaintDeviceTable(dc);
}

void QiroTavloStatusScreenControl::PaintStatePanel(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, library->GetColor(L"White"));
    SelectLibraryFont(dc, library->GetFont(L"System Tavlo Status Text"));
    DrawTextInBox(dc, L"State:", qiro::drawing::Box{5, 21, 40, 41}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    PaintStateBox(dc);

    // The state box sets the text colour to its look's colour, so white is set again for the
    // labels below it.
    SetTextColor(dc, library->GetColor(L"White"));
    DrawTextAt(dc, 5, 51, L"Tavlo Address:");
    // The address is drawn only when TavloAddressText yields a value; the label is always drawn.
    if (const auto address = TavloAddressText(parameters)) DrawTextAt(dc, 100, 51, *address);
    DrawTextAt(dc, 5, 81, L"Serial:");
    DrawTextAt(dc, 45, 81, parameters.serialNumber);
    DrawTextAt(dc, 5, 111, L"IP address:");
    DrawTextAt(dc, 75, 111, parameters.ipAddress);
}

void QiroTavloStatusScreenControl::PaintStateBox(HDC dc)
{
    const StateBoxLook look = TavloStateBox(parameters);
    const RECT box = ToRect(kStateBox);
    // The look's fill always goes down first. When connected, Rectangle then paints over it with
    // the grey brush and outlines it with the green pen.
    FillSolid(dc, box, library->GetColor(look.fillColour));
    if (look.connected) {
        const qiro::Brush brush = qiro::MakeSolidBrush(kConnectedBoxFill);
        const qiro::Pen pen = qiro::MakeSolidPen(library->GetColor(L"Green"));
        // The guards are declared after the brush and pen, so they are destroyed first and
        // deselect both objects before the brush and pen are destroyed.
        const qiro::SelectionGuard brushBack(dc, brush.get());
        const qiro::SelectionGuard penBack(dc, pen.get());
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
    }
    SetTextColor(dc, library->GetColor(look.textColour));
    DrawTextInBox(dc, look.text, kStateBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void QiroTavloStatusScreenControl::PaintDeviceTable(HDC dc)
{
    const TavloStatusParameters& p = parameters;
    // The frame goes first. The separators go last, so they show over the black row fills laid
    // down in PaintDeviceRows.
    DrawListImage(tableFrameList, dc, 0, kTableFrameAt, 0);
    qiro::drawing::DrawTableHeader(dc, library, kTableHeader, p.columnTitles, p.columnWidths,
                                   L"System Messages Header");
    PaintDeviceRows(dc);
    qiro::drawing::DrawScrollBar(dc, kScrollBar, DeviceRowCount(p), kVisibleRows, p.selectedRow, 0, 0, 2, 2,
                                 scrollTrackList, scrollUpList, scrollDownList);
    qiro::drawing::DrawColumnSeparators(dc, library, static_cast<unsigned>(p.columnWidths.size()), kSeparatorArea,
                                        p.columnWidths);
}

void QiroTavloStatusScreenControl::PaintDeviceRows(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    SelectLibraryFont(dc, library->GetFont(L"System Messages"));
    const COLORREF black = library->GetColor(L"Black");
    const COLORREF white = library->GetColor(L"White");
    const COLORREF grey = library->GetColor(L"Grey 90");
    for (const DeviceRow& row : LayOutDeviceRows(parameters)) {
        // Each row is cleared to black before its text and outline, so nothing from the frame
        // shows through.
        FillSolid(dc, ToRect(row.fill), black);
        SetTextColor(dc, row.active ? white : grey);
        qiro::drawing::DrawTableRowTexts(dc, ToRect(row.fill), row.cellTexts, parameters.columnWidths,
                                         qiro::drawing::CellInsets{kDeviceCellInset, 0},
                                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        // The selected row gets a yellow border 47 px tall from the row's top, whatever the fill's
        // height.
        if (row.outlined) {
            qiro::drawing::DrawBorder(dc, RECT{row.fill.left, row.fill.top, row.fill.right, row.fill.top + 47},
                                      kSelectedRowOutline);
        }
    }
}

/*
 * Paints the full local I/O status page from the stored parameters, rebuilding every layout list
 * on each Paint so no geometry is cached. SetParameter only stores values through
 * SetLocalIoStatusParameter. Paint draws in order: background, category tabs, the "Ky1"
 * reconfiguration button, the health column, then either the fixed top panel or the first two
 * slots and DSP row, and finally the slot row. Later pieces draw over earlier ones. The image
 * lists are looked up once in the constructor, and fonts and colours are looked up by name at each
 * draw.
 */
#include "QiroLocalIOStatusScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/CategoryTabs.h"
#include "qiro/screens/StatusCellDrawing.h"

using namespace qiro::screens;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::SelectLibraryFont;
using qiro::drawing::ToRect;

namespace {

const wchar_t* const kBoldCardFont = L"System LocalIO Card Text Bold";
const wchar_t* const kStatusFont = L"System E57 Status Text";
const wchar_t* const kTypeFont = L"System LocalIO Type Text";
const wchar_t* const kRevisionFont = L"System LocalIO Revision Text";
const wchar_t* const kCardColour = L"System - LocalIO - Card";
// Centres one line of text both ways in its box.
constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

// The lists are fetched once, in this order.
QiroLocalIOStatusScreenControl::QiroLocalIOStatusScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      backgroundList(library->GetImageList(L"SCREEN MENU Function Background")),
      panelList(library->GetImageList(L"MENU SYSTEM LOCAL_IO Panel")),
      doublePanelList(library->GetImageList(L"MENU SYSTEM LOCAL_IO Double Panel")),
      dspInfoList(library->GetImageList(L"MENU SYSTEM DESK Screen DSP Info Panel")),
      categoryOffList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button OFF")),
      categoryOnList(library->GetImageList(L"MENU SYSTEM DESK Screen Category Button ON"))
{
}

void QiroLocalIOStatusScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroLocalIOStatusScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is rejected before it is dereferenced.
    return cell != nullptr && SetLocalIoStatusParameter(parameters, id, *cell);
}

void QiroLocalIOStatusScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImage(backgroundList, dc, 0, POINT{0, 0}, 0);
    DrawCategoryTabs(dc, library, StatusCategory::LocalIo, categoryOffList, categoryOnList);
    // Transparent background mode keeps the text from painting boxes over the panel images.
    SetBkMode(dc, TRANSPARENT);
    const bool ky1 = IsKy1Page(parameters);
    if (ky1) PaintReconfButton(dc);
    PaintHealthColumn(dc);
    if (ky1) {
        for (const PageSlot& slot : FixedTopPanel()) PaintSlot(dc, slot);
    } else {
        for (const PageSlot& slot : FirstTwoSlots(parameters)) PaintSlot(dc, slot);
        // The control's width serves as shownRight, so cards past the visible edge are never
        // built.
        for (const PageSlot& slot : DspCardRow(parameters, size.cx)) PaintSlot(dc, slot);
    }
    for (const PageSlot& slot : SlotRow(parameters, size.cx)) PaintSlot(dc, slot);
}

void QiroLocalIOStatusScreenControl::PaintReconfButton(HDC dc)
{
    const RECT r = ToRect(kReconfButton);
    // Each pen is optional, and the outline or highlight is drawn only when its pen exists.
    if (blackPen) {
        // The hollow brush makes Rectangle draw only the outline and leave the inside unfilled.
        const qiro::SelectionGuard brushBack(dc, GetStockObject(HOLLOW_BRUSH));
        SelectObject(dc, blackPen.get());
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    if (lightPen) {
        SelectObject(dc, lightPen.get());
        MoveToEx(dc, r.left, r.bottom, nullptr);
        LineTo(dc, r.right, r.bottom);
        // LineTo leaves out its end point, so the line goes to r.top - 1 to reach r.top. The
        // second stroke draws the inner left and top highlight one pixel in.
        LineTo(dc, r.right, r.top - 1);
        MoveToEx(dc, r.left + 1, r.bottom - 2, nullptr);
        LineTo(dc, r.left + 1, r.top + 1);
        LineTo(dc, r.right - 1, r.top + 1);
    }
    SetTextColor(dc, library->GetColor(L"White"));
    SelectLibraryFont(dc, library->GetFont(kBoldCardFont));
    DrawTextInBox(dc, L"RECONF", Box{r.left + 1, r.top, r.right + 1, r.bottom}, kCentredLine);
}

void QiroLocalIOStatusScreenControl::PaintHealthColumn(HDC dc)
{
    // HealthRows is empty unless id 6 has exactly two entries, and then nothing is drawn here.
    for (const HealthRow& row : HealthRows(parameters)) {
        SetTextColor(dc, library->GetColor(L"White"));
        SelectLibraryFont(dc, library->GetFont(kBoldCardFont));
        DrawTextInBox(dc, row.label, HealthLabelBox(row.box), kCentredLine);
        // The look takes the connection state as well as the row's own state.
        DrawStatusBox(dc, library, HealthStateBox(row.box), HealthLook(row.state, parameters.connection,
                                                                       NoHealth::GreyFrame),
                      kStatusFont);
    }
}

qiro::ImageList* QiroLocalIOStatusScreenControl::PanelList(PanelImage image) const
{
    switch (image) {
    case PanelImage::Panel: return panelList;
    case PanelImage::DoublePanel: return doublePanelList;
    case PanelImage::DspInfo: return dspInfoList;
    case PanelImage::None: break;
    }
    // None, or any other value, gives no list; PaintSlot asks only for images other than None.
    return nullptr;
}

void QiroLocalIOStatusScreenControl::PaintSlot(HDC dc, const PageSlot& slot)
{
    if (slot.image != PanelImage::None) {
        // The image is drawn at its own size from the card's top-left corner.
        DrawListImageAlpha(PanelList(slot.image), dc, 0, POINT{slot.card.left, slot.card.top});
    }
    if (slot.bevel) DrawBevel(dc, ToRect(slot.card), false);
    DrawTypeText(dc, library, slot.typeBox, slot.type, kTypeFont, TypeTextLines::WrapWhenWide);
    if (slot.hasRevision) {
        // The revision text appears only when the card has a type text.
        const std::wstring revision = RevisionText(slot.type, slot.revision);
        if (!revision.empty()) {
            SetTextColor(dc, library->GetColor(L"White"));
            SelectLibraryFont(dc, library->GetFont(kRevisionFont));
            DrawTextInBox(dc, revision, RevisionTextBox(slot.card), kCentredLine);
        }
    }
    if (slot.hasStatus) {
        // The status cell sits in the card's first slot, with its look chosen from type, state and
        // connection.
        DrawStatusBox(dc, library, StatusCellBox(slot.statusArea),
                      CardStatusLook(CardStatusPage::LocalIo, slot.type, slot.state, parameters.connection),
                      kStatusFont);
    }
    if (slot.hasNumber) {
        // The number cell carries the slot label and its patch-in and patch-out marks.
        DrawSlotCell(dc, library, slot.number, slot.label, slot.patchIn, slot.patchOut, kCardColour, kBoldCardFont);
    }
}

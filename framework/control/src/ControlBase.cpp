/*
 * Shared drawing for controls: ControlBase holds the pens, the background colour and the
 * background image list names a control's Paint uses, and SwitchBase, EncoderBase and TableBase
 * add fixed pieces such as a function key face, a lock glyph and a black meter area. Initialise
 * must run before the pens exist; until then DrawBevel and DrawOutline draw nothing. Colours,
 * fonts and image lists are fetched by name through library when drawing. In the fill helpers only
 * an active value of 1 means full colour; any other value greys.
 */
#include "qiro/ControlBase.h"

#include "qiro/ImageListDrawing.h"

#include <utility>

void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    // The device context's own brush in that colour: no brush is made and deleted for a fill.
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Only active == 1 keeps the colour; 0, 2 or any other value fills with GreyOf(colour).
void FillRectGreyed(HDC dc, const RECT& rect, int active, COLORREF colour)
{
    FillSolid(dc, rect, active == 1 ? colour : GreyOf(colour));
}

// library points at keptResources rather than at resources, so every lookup a control makes goes
// through that member.
ControlBase::ControlBase(qiro::ResourceLibrary* resources) : keptResources(resources), library(&keptResources) {}

// The two sizes are not used here. Each call makes four new pens, replacing the ones held before.
void ControlBase::Initialise(int, int, const std::wstring& backgroundColourName)
{
    lightPen = qiro::MakeSolidPen(RGB(0xAB, 0xAB, 0xAB));
    blackPen = qiro::MakeSolidPen(RGB(0, 0, 0));
    darkPen = qiro::MakeSolidPen(RGB(0x28, 0x28, 0x28));
    outlinePen = qiro::MakeSolidPen(RGB(0x2E, 0x2E, 0x2E));
    backgroundColour = library->GetColor(backgroundColourName);
}

// Only the names are stored; the lists themselves are looked up each time a background is drawn.
void ControlBase::SetBackgroundImages(std::wstring firstList, std::wstring secondList, int width, int height)
{
    firstBackgroundList = std::move(firstList);
    secondBackgroundList = std::move(secondList);
    backgroundWidth = width;
    backgroundHeight = height;
}

// first == 1 picks the first list and any other value the second; a name the library does not know
// gives null, and then nothing is drawn.
void ControlBase::DrawBackgroundImage(int first, HDC dc, int index, const POINT& at, UINT style)
{
    qiro::ImageList* list = library->GetImageList(first == 1 ? firstBackgroundList : secondBackgroundList);
    DrawListImageBest(list, dc, index, at, style);
}

void ControlBase::FillBackground(HDC dc, const RECT& rect, int active)
{
    FillRectGreyed(dc, rect, active, backgroundColour);
}

// Raised: the light pen on the top and left, black on the bottom and right, and an extra black
// column at r.right just outside the rect. Sunken: dark top-left, light bottom-right. For
// {4,4,40,30} the edges run along x 4 and 39 and y 4 and 29, since LineTo stops one pixel short of
// its end point. The last pen stays selected in dc.
void ControlBase::DrawBevel(HDC dc, const RECT& r, bool sunken)
{
    // Without Initialise there are no pens; drawing with whatever pen the DC holds would be wrong.
    if (!lightPen || !blackPen || !darkPen) return;
    SelectObject(dc, sunken ? darkPen.get() : lightPen.get());
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, sunken ? lightPen.get() : blackPen.get());
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
    if (!sunken) {
        SelectObject(dc, blackPen.get());
        MoveToEx(dc, r.right, r.top, nullptr);
        LineTo(dc, r.right, r.bottom);
    }
}

void ControlBase::DrawOutline(HDC dc, const RECT& r) { DrawOutlineWith(dc, r, outlinePen.get()); }

// The same four edges as DrawBevel drawn with one pen; a null pen draws nothing.
void ControlBase::DrawOutlineWith(HDC dc, const RECT& r, HPEN pen)
{
    if (pen == nullptr) return;
    SelectObject(dc, pen);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.left, r.top);
    LineTo(dc, r.right - 1, r.top);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
}

// The key face sits in the cell's bottom-left corner: for cell {0,0,100,60} it is {3,41,42,56}, 39
// by 15 pixels.
RECT FunctionKeyFace(const RECT& cell) { return RECT{cell.left + 3, cell.bottom - 19, cell.left + 42, cell.bottom - 4}; }

// For cell {0,0,100,60} the glyph box is {14,44,32,56}.
RECT LockGlyphRect(const RECT& cell) { return RECT{cell.left + 14, cell.bottom - 16, cell.left + 32, cell.bottom - 4}; }

void SwitchBase::DrawFunctionKey(HDC dc, const RECT& cell, qiro::ResourceLibrary* library, const std::wstring& label,
                                 const std::wstring& baseColour, bool on, bool active, bool marked)
{
    const RECT face = FunctionKeyFace(cell);
    // baseColour "Field" asks for "Field Indication" when on and "Field Bright" when off; darkEdge
    // and lightEdge come from ShiftChannels with -50 and 50.
    COLORREF faceColour = library->GetColor(baseColour + (on ? L" Indication" : L" Bright"));
    COLORREF darkEdge = ShiftChannels(faceColour, -50);
    COLORREF lightEdge = ShiftChannels(faceColour, 50);
    COLORREF textColour = ContrastColour(faceColour);
    // Marked wins over inactive: the face turns to the yellow colour with black text, and the
    // edges keep their ungreyed colours.
    if (marked) {
        faceColour = library->GetColor(L"Copy Paste Yellow");
        textColour = RGB(0, 0, 0);
    } else if (!active) {
        faceColour = GreyOf(faceColour);
        darkEdge = GreyOf(darkEdge);
        lightEdge = GreyOf(lightEdge);
        textColour = GreyOf(textColour);
    }
    // FillRect leaves out the right column and bottom row. The grey lines below are drawn at
    // exactly face.right and face.bottom, while the black ones lie on the fill's top row and left
    // column.
    FillSolid(dc, face, faceColour);
    {
        const qiro::DcPenSelection pen(dc, RGB(0, 0, 0));
        MoveToEx(dc, face.left, face.top, nullptr);
        LineTo(dc, face.right, face.top);
        MoveToEx(dc, face.left, face.top, nullptr);
        LineTo(dc, face.left, face.bottom);
        pen.SetColour(RGB(0x80, 0x80, 0x80));
        MoveToEx(dc, face.right - 1, face.bottom, nullptr);
        LineTo(dc, face.left - 1, face.bottom);
        MoveToEx(dc, face.right, face.bottom, nullptr);
        LineTo(dc, face.right, face.top - 1);
        // Only a key that is off gets the inner light and dark edges that make it look raised; a
        // key that is on shows the flat face.
        if (!on) {
            pen.SetColour(lightEdge);
            MoveToEx(dc, face.left + 1, face.top + 1, nullptr);
            LineTo(dc, face.right - 1, face.top + 1);
            MoveToEx(dc, face.left + 1, face.top + 1, nullptr);
            LineTo(dc, face.left + 1, face.bottom - 1);
            pen.SetColour(darkEdge);
            MoveToEx(dc, face.right - 1, face.bottom - 1, nullptr);
            LineTo(dc, face.left, face.bottom - 1);
            MoveToEx(dc, face.right - 1, face.bottom - 1, nullptr);
            LineTo(dc, face.right - 1, face.top);
        }
    }
    SetTextColor(dc, textColour);
    SetBkMode(dc, TRANSPARENT);
    // The library's font stays selected: it outlives the call and is never deleted here.
    const HFONT font = library->GetFont(L"Function Key");
    if (font != nullptr) SelectObject(dc, font);
    // The text box starts two pixels right of and below the face's top-left corner.
    RECT text{face.left + 2, face.top + 2, face.right, face.bottom};
    DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void SwitchBase::DrawLockGlyph(HDC dc, const RECT& cell, COLORREF colour, int wide)
{
    const RECT g = LockGlyphRect(cell);
    {
        const qiro::DcPenSelection pen(dc, colour);
        MoveToEx(dc, g.left, g.top, nullptr);
        LineTo(dc, g.right, g.top);
        LineTo(dc, g.right, g.bottom);
        LineTo(dc, g.left, g.bottom);
        LineTo(dc, g.left, g.top);
    }
    // wide == 1 gives a band four pixels past each side and ending three rows above the bottom:
    // {10,44,36,53} for the box {14,44,32,56}. Any other value gives the top seven rows,
    // {14,44,32,51}.
    const RECT band = wide == 1 ? RECT{g.left - 4, g.top, g.right + 4, g.bottom - 3} : RECT{g.left, g.top, g.right, g.top + 7};
    FillSolid(dc, band, colour);
}

void EncoderBase::FillBlackArea(HDC dc, qiro::ResourceLibrary* library)
{
    // A fixed 20 by 30 area at x 62..81 and y 49..78, whatever the control's size.
    FillSolid(dc, RECT{62, 49, 82, 79}, library->GetColor(L"Black"));
}

// Tables always take their background from the colour named "Field Bright".
void TableBase::Initialise(int width, int height) { ControlBase::Initialise(width, height, L"Field Bright"); }

/*
 * Draws the on-screen keyboard from the parameters stored by SetParameter, using colours, the key
 * font and image lists that the constructor fetches once from the resource library. Paint fills an
 * off-screen MemoryDC with grey 120, then draws the title bar, the exit button, the label fields,
 * the colour row and the keys, in that order. The layout and text decisions come from the pure
 * helpers LayOutKeyboardFields, LayOutLabel and KeyLookOf. The code here only measures text, picks
 * colours and image lists, and draws.
 */
#include "QiroKeyboardControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/CategoryTabs.h"
#include "qiro/screens/ScreenText.h"

#include <algorithm>

using namespace qiro::screens;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::MeasureText;
using qiro::drawing::SelectLibraryFont;

namespace {

// Caption colour of a key that is not pressed; a pressed key's caption is black.
constexpr COLORREF kCaptionColour = RGB(0x2D, 0x2D, 0x2D);

// Example: k 3 with "Select" gives "SCREEN KEYB Setup Colour 3 Select"; k 0 uses DFLT in place of
// the number.
std::wstring SwatchListName(int k, const wchar_t* state)
{
    return std::wstring(L"SCREEN KEYB Setup Colour ") + (k == 0 ? std::wstring(L"DFLT") : std::to_wstring(k)) + L" " +
           state;
}

// Position of the size in kKeySizes, which is the row of keyLists that the constructor filled for
// that size.
std::size_t SizeSlot(KeySize size)
{
    return static_cast<std::size_t>(std::find(kKeySizes.begin(), kKeySizes.end(), size) - kKeySizes.begin());
}

} // namespace

// The fetches below run in the order the resource test expects: colours, the key font, the field
// lists, the six deselect swatches, the six select swatches, then the key lists.
QiroKeyboardControl::QiroKeyboardControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      black(library->GetColor(L"Black")),
      white(library->GetColor(L"White")),
      red(library->GetColor(L"Red")),
      grey90(library->GetColor(L"Grey 90")),
      grey120(library->GetColor(L"Grey 120")),
      grey140(library->GetColor(L"Grey 140")),
      grey170(library->GetColor(L"Grey 170")),
      keyFont(library->GetFont(L"KeyboardControl")),
      titleBarList(library->GetImageList(L"SCREEN KEYB Setup Title Bar")),
      exitButtonList(library->GetImageList(L"SCREEN KEYB Setup Exit Button")),
      labelDeselectList(library->GetImageList(L"SCREEN KEYB Setup Label Deselect")),
      labelSelectList(library->GetImageList(L"SCREEN KEYB Setup Label Select")),
      longLabelDeselectList(library->GetImageList(L"SCREEN KEYB Setup Long Label Deselect"))
{
    for (int k = 0; k < 6; ++k) swatchDeselectLists[static_cast<std::size_t>(k)] = library->GetImageList(SwatchListName(k, L"Deselect"));
    for (int k = 0; k < 6; ++k) swatchSelectLists[static_cast<std::size_t>(k)] = library->GetImageList(SwatchListName(k, L"Select"));
    // Every control asks its own library for the key images: lists kept from another
    // control's library would be gone with that library.
    for (std::size_t s = 0; s < kKeySizes.size(); ++s) {
        // Slot 0 holds the image for a key that is not pressed and slot 1 the pressed one,
        // matching the pressed ? 1 : 0 pick in PaintKeys.
        keyLists[s][0] = library->GetImageList(KeyImageListName(kKeySizes[s], false));
        keyLists[s][1] = library->GetImageList(KeyImageListName(kKeySizes[s], true));
    }
}

void QiroKeyboardControl::Initialise(int width, int height) { TableBase::Initialise(width, height); }

bool QiroKeyboardControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is rejected before it is dereferenced.
    return cell != nullptr && SetKeyboardParameter(parameters, id, *cell);
}

void QiroKeyboardControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    FillSolid(dc, RECT{0, 0, size.cx, size.cy}, grey120);
    SetBkMode(dc, TRANSPARENT);
    DrawListImageAlpha(titleBarList, dc, 0, POINT{0, 0});
    // The exit button sits 50 pixels in from the right edge and 3 down.
    DrawListImageAlpha(exitButtonList, dc, 0, POINT{size.cx - 50, 3});
    // The fields, their captions and the colour row keep the font the device context holds.
    PaintFields(dc);
    PaintColourRow(dc);
    // Keys come last because PaintKeys selects the key font into the device context.
    PaintKeys(dc);
}

qiro::ImageList* QiroKeyboardControl::FieldImageList(FieldImage image) const
{
    switch (image) {
    case FieldImage::LabelSelect: return labelSelectList;
    case FieldImage::LabelDeselect: return labelDeselectList;
    // LongDeselect leaves the switch and gets the long label list.
    case FieldImage::LongDeselect: break;
    }
    return longLabelDeselectList;
}

void QiroKeyboardControl::PaintFields(HDC dc)
{
    const KeyboardParameters& p = parameters;
    // Widths are measured in the font the device context holds before PaintKeys runs; c10 is 0
    // when there is no short caption and is then unused.
    const int c9 = MeasureText(dc, p.longCaption).cx;
    const int c10 = p.shortCaption.empty() ? 0 : MeasureText(dc, p.shortCaption).cx;
    const KeyboardFields fields = LayOutKeyboardFields(p, c9, c10);
    DrawListImageAlpha(FieldImageList(fields.longImage), dc, 0, POINT{fields.longLeft, 10});
    // Both colours are white, so the long label shows no colour change after its sixth character,
    // unlike the short label's red tail.
    PaintLabel(dc, p.longLabel, fields.longText, p.activeLabel == 0, white, white);
    if (!p.longCaption.empty()) {
        // On both fields, the active label's caption is black and the other caption white.
        SetTextColor(dc, p.activeLabel == 0 ? black : white);
        DrawTextAt(dc, 13, 17, p.longCaption);
    }
    if (!fields.hasShort) return;
    // The short field's image is drawn at the left edge of its text box.
    DrawListImageAlpha(FieldImageList(fields.shortImage), dc, 0, POINT{fields.shortText.left, 10});
    PaintLabel(dc, p.shortLabel, fields.shortText, p.activeLabel == 1, white, red);
    SetTextColor(dc, p.activeLabel == 1 ? black : white);
    DrawTextAt(dc, fields.shortCaptionX, 17, p.shortCaption);
}

void QiroKeyboardControl::PaintLabel(HDC dc, const std::wstring& text, const Box& rect, bool active,
                                     COLORREF firstColour, COLORREF secondColour)
{
    // Either label being selected as a whole hides the cursor on both labels.
    const bool showCursor = parameters.longSelected == 0 && parameters.shortSelected == 0;
    // Measuring through dc makes the layout fit the text in the same font the pieces are drawn
    // with.
    const auto measure = [dc](const std::wstring& piece) { return static_cast<int>(MeasureText(dc, piece).cx); };
    const LabelLayout layout = LayOutLabel(text, rect, active, parameters.cursor, showCursor, measure);
    for (const LabelPiece& piece : layout.pieces) {
        // Cursor ink is grey 170; first and second ink take the colours the caller passed.
        SetTextColor(dc, piece.ink == LabelInk::Cursor ? grey170 : piece.ink == LabelInk::First ? firstColour : secondColour);
        DrawTextInBox(dc, piece.text, piece.rect,
                      (piece.rightAligned ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE | DT_VCENTER);
    }
}

void QiroKeyboardControl::PaintColourRow(HDC dc)
{
    if (parameters.colourRow.empty()) return;
    SetTextColor(dc, white);
    DrawTextAt(dc, 387, 17, L"Color");
    // Text with no digits gives swatch 0; a number outside 0 to 5 matches no k, so all six
    // swatches are drawn deselected.
    const int selected = TextToInt(parameters.swatch);
    for (int k = 0; k < 6; ++k) {
        const auto& lists = k == selected ? swatchSelectLists : swatchDeselectLists;
        // Swatches step 50 pixels from x 426, along the top of the control.
        DrawListImageAlpha(lists[static_cast<std::size_t>(k)], dc, 0, POINT{426 + 50 * k, 0});
    }
}

void QiroKeyboardControl::PaintKeys(HDC dc)
{
    SelectLibraryFont(dc, keyFont);
    const auto& keys = KeyboardKeys();
    for (int k = 0; k < kKeyCount; ++k) {
        const KeyPlace& key = keys[static_cast<std::size_t>(k)];
        const KeyLook look = KeyLookOf(parameters, k);
        // The lists are looked up by the key's size, so all keys of one size share one pair of
        // lists.
        qiro::ImageList* list = keyLists[SizeSlot(key.size)][look.pressed ? 1 : 0];
        DrawCaptionedImage(dc, list, key.rect, look.caption, look.pressed ? black : kCaptionColour);
    }
}

/*
 * Paints the channel scope set-up screen. The constructor fetches the fixed background, title bar
 * and exit button lists, two palette colours, two fonts and every button list named by
 * ScopeScreenListNames into a map keyed by name. SetParameter writes into the held parameters, and
 * each Paint reads them afresh. Paint draws the three fixed images into a memory DC, then draws
 * the pieces from LayOutScopeScreen in their order. Title-font pieces are drawn as an image plus
 * centred text, and button-font pieces through DrawCaptionedImage.
 */
#include "QiroChannelScopeConfigScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/CategoryTabs.h"

using namespace qiro::channelscope;
using qiro::drawing::SelectLibraryFont;

QiroChannelScopeConfigScreenControl::QiroChannelScopeConfigScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      background(library->GetImageList(L"Screen Textured Background 800_300")),
      titleBar(library->GetImageList(L"SCREEN KEYB Setup Title Bar")),
      exitButton(library->GetImageList(L"SCREEN KEYB Setup Exit Button")),
      black(library->GetColor(L"Black")),
      white(library->GetColor(L"White")),
      titleFont(library->GetFont(L"Menu Bold")),
      buttonFont(library->GetFont(L"Patch Name"))
{
    // Paint finds a piece's list by its name in this map, so an image name not returned by
    // ScopeScreenListNames gets a null list.
    for (const wchar_t* name : ScopeScreenListNames()) buttonLists[name] = library->GetImageList(name);
}

void QiroChannelScopeConfigScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroChannelScopeConfigScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before the parameters are touched. Unknown ids and wrong value kinds
    // are refused by SetScopeScreenParameter.
    return cell != nullptr && SetScopeScreenParameter(parameters, id, *cell);
}

void QiroChannelScopeConfigScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImageAlpha(background, dc, 0, POINT{0, 0});
    DrawListImageAlpha(titleBar, dc, 0, POINT{0, 0});
    // The fixed pieces go first so that every laid-out piece lands on top of them.
    DrawListImageAlpha(exitButton, dc, 0, POINT{750, 0});
    // Text over the button images gets no filled box behind it.
    SetBkMode(dc, TRANSPARENT);
    // Each text selects its font just before it is drawn (a button's "Patch Name", otherwise
    // "Menu Bold"), which gives the same picture as putting "Menu Bold" back after every button.
    for (const ScreenPiece& piece : LayOutScopeScreen(parameters, size.cx)) {
        // The list stays null when the piece names no image or the name was not fetched. Both
        // drawing paths below are given that null list.
        qiro::ImageList* list = nullptr;
        if (piece.image != nullptr) {
            const auto found = buttonLists.find(piece.image);
            if (found != buttonLists.end()) list = found->second;
        }
        if (piece.font == TextFont::Title) {
            DrawListImageAlpha(list, dc, 0, POINT{piece.x, piece.y});
            if (piece.text.empty()) continue;
            // A Keep piece uses whatever text colour an earlier piece left in the DC, so the order
            // of the pieces decides its colour.
            if (piece.colour.ink != Ink::Keep) SetTextColor(dc, ColourOf(piece.colour));
            SelectLibraryFont(dc, titleFont);
            qiro::drawing::DrawTextInBox(dc, piece.text, piece.textBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            continue;
        }
        SelectLibraryFont(dc, buttonFont);
        // A Keep button piece passes on the DC's current text colour, because DrawCaptionedImage
        // is given an explicit colour.
        const COLORREF colour = piece.colour.ink == Ink::Keep ? GetTextColor(dc) : ColourOf(piece.colour);
        qiro::screens::DrawCaptionedImage(dc, list, piece.textBox, piece.text, colour);
    }
}

// Maps an ink to a COLORREF. Black and White come from the palette colours fetched in the
// constructor, and Fixed converts the piece's own RGB parts.
COLORREF QiroChannelScopeConfigScreenControl::ColourOf(const TextColour& colour) const
{
    switch (colour.ink) {
    case Ink::Black: return black;
    case Ink::White: return white;
    case Ink::Fixed: return RGB(colour.fixed.red, colour.fixed.green, colour.fixed.blue);
    case Ink::Keep: break;
    }
    // Reached for Keep, which both call sites filter out before calling, and for any value outside
    // the enum.
    return white;
}

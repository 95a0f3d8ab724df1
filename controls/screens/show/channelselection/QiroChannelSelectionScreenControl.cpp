/*
 * Paints the bus selection screen from the parameters the host has set. The constructor fetches
 * every font and image list once, including one list per bus button image name. SetParameter
 * stores host values through SetChannelSelectionParameter. Paint draws the background, then the
 * title area, then the bus buttons into a MemoryDC, each drawing over the one before. The buttons
 * take their places from LayOutBusButtons and their looks from LookOf, and one text colour runs
 * through all the buttons in layout order.
 */
#include "QiroChannelSelectionScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/screens/CategoryTabs.h"

using namespace qiro::channelselection;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

} // namespace

QiroChannelSelectionScreenControl::QiroChannelSelectionScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      menuBold(library->GetFont(L"Menu Bold")),
      fieldDescription(library->GetFont(L"Field Description")),
      background(library->GetImageList(L"Screen Textured Background 800_300")),
      titleBar(library->GetImageList(L"SCREEN KEYB Setup Title Bar")),
      exitButton(library->GetImageList(L"SCREEN KEYB Setup Exit Button")),
      noneButton(library->GetImageList(L"SCREEN OSC Setup None Button"))
{
    // busImages is keyed by image list name, so the name LookOf returns can be looked up directly
    // when painting.
    for (const wchar_t* name : BusButtonImageNames()) busImages[name] = library->GetImageList(name);
}

void QiroChannelSelectionScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroChannelSelectionScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching the stored parameters.
    return cell != nullptr && SetChannelSelectionParameter(parameters, id, *cell);
}

void QiroChannelSelectionScreenControl::Paint(HDC target, const SIZE& size)
{
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    DrawListImageAlpha(background, dc, 0, POINT{0, 48});
    DrawTitleArea(dc);
    DrawBusButtons(dc);
}

void QiroChannelSelectionScreenControl::DrawTitleArea(HDC dc)
{
    qiro::drawing::SelectLibraryFont(dc, menuBold);
    SetTextColor(dc, kWhite);
    SetBkMode(dc, TRANSPARENT);
    DrawListImageAlpha(titleBar, dc, 0, POINT{0, 0});
    DrawListImageAlpha(exitButton, dc, 0, POINT{750, 9});
    DrawListImageAlpha(noneButton, dc, 0, POINT{602, 9});
}

void QiroChannelSelectionScreenControl::DrawBusButtons(HDC dc)
{
    qiro::drawing::SelectLibraryFont(dc, fieldDescription);
    SetBkMode(dc, TRANSPARENT);
    // The text colour carries from one button to the next: the title area left it white.
    COLORREF text = kWhite;
    for (const BusButtonPlace& place : LayOutBusButtons(parameters.perRow, parameters.leading, parameters.trailing)) {
        // place.button counts the shown slots in order, so it indexes names and types directly,
        // whatever slot the button sits in.
        const auto k = static_cast<std::size_t>(place.button);
        // The host's state list can be shorter than the number of shown buttons; a button past its
        // end counts as having no state, and LookOf then ignores the value read for it.
        const bool hasState = k < parameters.states.size();
        const ButtonLook look =
            LookOf(hasState, qiro::drawing::ItemOrDefault(parameters.states, place.button), parameters.types[k]);
        // Unchanged keeps whatever colour the previous button used. For example, a stateless
        // button after a selected one draws its name in that button's black.
        switch (look.text) {
        case TextColour::Unchanged: break;
        case TextColour::Black: text = kBlack; break;
        case TextColour::White: text = kWhite; break;
        case TextColour::Palette: text = library->GetColor(look.paletteColour); break;
        }
        // A look with no image name skips the map lookup entirely, so no list is chosen for the
        // button.
        qiro::ImageList* image = look.image != nullptr ? busImages[look.image] : nullptr;
        qiro::screens::DrawCaptionedImage(dc, image, place.box, parameters.names[k], text);
    }
}

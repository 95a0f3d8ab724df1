/*
 * Paints the insert screen with GDI into a memory DC, taking every position and choice from the
 * pure layout functions. SetParameter stores host values into one InsertParameters. Initialise
 * records the size and latches the small-console flag from the model already set. Paint then fills
 * the background and draws the divider, the page column, POOL/SETUP and each column of each half
 * in order. Each column painter asks SlotsOf for its slots and picks an image list per slot; send
 * and return columns never merge linked pairs.
 */
#include "QiroInsertScreenControl.h"

#include "qiro/ControlBase.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ListRead.h"

using namespace qiro::insert;
using qiro::drawing::Box;
using qiro::drawing::DrawTextInBox;
using qiro::drawing::ItemOrDefault;
using qiro::drawing::SelectLibraryFont;

namespace {

// Besides filling the screen, this is the text colour of a selected name outside setup mode.
constexpr COLORREF kBackground = RGB(59, 59, 59);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
// Most text is one line centred in its box; pair numbers and wrapped patch names use other flags.
constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// A slot's number text: one centred line, or the three lines of a pair from the box's top.
void DrawNumberText(HDC dc, const InsertSlot& slot, const Box& box)
{
    // A pair's three-line number cannot use DT_SINGLELINE, so it is centred only horizontally and
    // starts at the box top.
    DrawTextInBox(dc, SlotNumberText(slot), box, slot.pair ? DT_CENTER : kCentredLine);
}

} // namespace

// Every image list and font is looked up by name once here, and the painting code uses the stored
// handles as they are. The name font and the patch font come from the same font name.
QiroInsertScreenControl::QiroInsertScreenControl(qiro::ResourceLibrary* library)
    : returnButton(library->GetImageList(L"SCREEN INSERT RETURN Button OFF")),
      sendButton(library->GetImageList(L"SCREEN INSERT SEND Button OFF")),
      linkButtonOff(library->GetImageList(L"SCREEN INSERT SETUP LINK Button OFF")),
      linkButtonOn(library->GetImageList(L"SCREEN INSERT SETUP LINK Button ON")),
      labelButton(library->GetImageList(L"SCREEN INSERT LABEL Button OFF")),
      labelStereoButton(library->GetImageList(L"SCREEN INSERT LABEL STEREO Button OFF")),
      effectLabelButton(library->GetImageList(L"SCREEN INSERT FX LABEL Button OFF")),
      effectLabelStereoButton(library->GetImageList(L"SCREEN INSERT FX LABEL STEREO Button OFF")),
      pageButtonOff(library->GetImageList(L"SCREEN INSERT PAGE Button OFF")),
      pageButtonOn(library->GetImageList(L"SCREEN INSERT PAGE Button ON")),
      setupButtonOff(library->GetImageList(L"SCREEN INSERT SETUP Button OFF")),
      setupButtonOn(library->GetImageList(L"SCREEN INSERT SETUP Button ON")),
      divider(library->GetImageList(L"SCREEN INSERT Divider")),
      selectButtonOff(library->GetImageList(L"SCREEN INSERT SELECT Button OFF")),
      selectButtonOn(library->GetImageList(L"SCREEN INSERT SELECT Button ON")),
      selectLinkedOff(library->GetImageList(L"SCREEN INSERT SELECT LINKED Button OFF")),
      selectLinkedOn(library->GetImageList(L"SCREEN INSERT SELECT LINKED Button ON")),
      effectSelectOff(library->GetImageList(L"SCREEN INSERT FX SELECT Button OFF")),
      effectSelectOn(library->GetImageList(L"SCREEN INSERT FX SELECT Button ON")),
      effectSelectLinkedOff(library->GetImageList(L"SCREEN INSERT FX SELECT LINKED Button OFF")),
      effectSelectLinkedOn(library->GetImageList(L"SCREEN INSERT FX SELECT LINKED Button ON")),
      nameFont(library->GetFont(L"Patch Name")),
      titleFont(library->GetFont(L"Menu")),
      patchFont(library->GetFont(L"Patch Name"))
{
}

void QiroInsertScreenControl::Initialise(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    // The flag is set only here and only ever to true, so the model must be set before Initialise.
    // A later model change, or a later Initialise with a large model, leaves it set.
    if (IsSmallInsertConsole(parameters.model)) smallConsole = true;
}

bool QiroInsertScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused before the id is looked at.
    return cell != nullptr && SetInsertParameter(parameters, id, *cell);
}

COLORREF QiroInsertScreenControl::ColourOf(NameColour colour) const
{
    switch (colour) {
    case NameColour::Background: return kBackground;
    case NameColour::Grey: return kGrey;
    case NameColour::White: break;
    }
    // White is also the result for any value outside the three named colours.
    return kWhite;
}

void QiroInsertScreenControl::DrawPatchName(HDC dc, const POINT& at, int boxWidth, int boxHeight,
                                            const std::wstring& name, int trimming, bool isSend)
{
    // Widths are measured with the font currently selected in dc, so callers must select the patch
    // font first, as PaintPatchColumn does.
    const auto measure = [dc](const std::wstring& text) { return static_cast<int>(qiro::drawing::MeasureText(dc, text).cx); };
    for (const PatchNameLine& line : LayOutPatchName(at.x, at.y, boxWidth, boxHeight, name, trimming, isSend, measure)) {
        // Wrapped upper lines are centred with word breaks inside their box; every other line is a
        // single centred line.
        DrawTextInBox(dc, line.text, line.box, line.wordBreak ? DT_CENTER | DT_WORDBREAK : kCentredLine);
    }
}

void QiroInsertScreenControl::Paint(HDC target, const SIZE& size)
{
    // The whole area is first filled with the background, so anything not drawn later stays that
    // colour, as the control tests check at the corners.
    MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
    FillSolid(dc, RECT{0, 0, size.cx, size.cy}, kBackground);
    DrawListImageAlpha(divider, dc, 0, POINT{170, 70});
    // A transparent background mode keeps text drawn over button images from painting a box behind
    // it.
    SetBkMode(dc, TRANSPARENT);
    // Page and pool columns come first. The halves' columns follow in the order LayOutHalves lists
    // them: left half before right, and columns left to right within a half.
    PaintPages(dc);
    PaintPoolSetup(dc);
    for (const InsertHalf& half : LayOutHalves(parameters, smallConsole)) {
        for (const InsertColumnPlace& place : half.columns) PaintColumn(dc, half, place);
    }
}

void QiroInsertScreenControl::PaintPages(HDC dc)
{
    if (!ShowsPageTitle(parameters.layoutMode, smallConsole)) return;
    SelectLibraryFont(dc, titleFont);
    SetTextColor(dc, kWhite);
    // The title uses the title font, and the page numbers then switch to the name font.
    DrawTextInBox(dc, L"PAGE", Box{25, 0, 75, 50}, kCentredLine);
    SelectLibraryFont(dc, nameFont);
    for (const PageButton& button : PageButtons(parameters.firstChannel, parameters.layoutMode, smallConsole)) {
        DrawListImageAlpha(button.lit ? pageButtonOn : pageButtonOff, dc, 0, POINT{button.x, button.y});
        SetTextColor(dc, button.lit ? kBlack : kWhite);
        // Lit buttons get black text placed one pixel lower than on unlit ones (y - 6 against y -
        // 7).
        const int top = button.y - (button.lit ? 6 : 7);
        DrawTextInBox(dc, button.text, Box{button.x + 3, top, button.x + 48, button.y + 48}, kCentredLine);
    }
}

void QiroInsertScreenControl::PaintPoolSetup(HDC dc)
{
    // Hidden only in mode 1; unknown modes draw as mode 0 and show it.
    if (!ShowsPoolSetup(parameters.layoutMode)) return;
    const bool setup = parameters.setupMode != 0;
    SelectLibraryFont(dc, nameFont);
    SetTextColor(dc, kWhite);
    DrawTextInBox(dc, L"POOL", Box{725, 0, 775, 50}, kCentredLine);
    DrawListImageAlpha(setup ? setupButtonOn : setupButtonOff, dc, 0, POINT{725, 50});
    // The SETUP text likewise sits 3 px lower and turns black when setup mode is on.
    const int top = setup ? 47 : 44;
    SetTextColor(dc, setup ? kBlack : kWhite);
    DrawTextInBox(dc, L"SETUP", Box{728, top, 776, top + 48}, kCentredLine);
}

void QiroInsertScreenControl::PaintTitle(HDC dc, const wchar_t* title, const Box& box)
{
    // Selecting the title font replaces the DC's font, so every column painter selects its body
    // font again after calling this.
    SelectLibraryFont(dc, titleFont);
    SetTextColor(dc, kWhite);
    DrawTextInBox(dc, title, box, kCentredLine);
}

void QiroInsertScreenControl::PaintColumn(HDC dc, const InsertHalf& half, const InsertColumnPlace& place)
{
    const int x = place.x;
    // Link and EffectLink share one painter, since both draw the same link buttons on the same
    // slots.
    switch (place.column) {
    case InsertColumn::Select: PaintSelectColumn(dc, half, x, false); break;
    case InsertColumn::EffectSelect: PaintSelectColumn(dc, half, x, true); break;
    case InsertColumn::Link:
    case InsertColumn::EffectLink: PaintLinkColumn(dc, half, x); break;
    case InsertColumn::Label: PaintLabelColumn(dc, half, x, false); break;
    case InsertColumn::EffectLabel: PaintLabelColumn(dc, half, x, true); break;
    case InsertColumn::Send: PaintPatchColumn(dc, half, x, true); break;
    case InsertColumn::Return: PaintPatchColumn(dc, half, x, false); break;
    }
}

void QiroInsertScreenControl::PaintSelectColumn(HDC dc, const InsertHalf& half, int x, bool effects)
{
    PaintTitle(dc, L"SELECT", Box{x, 0, x + 50, 50});
    SelectLibraryFont(dc, nameFont);
    for (const InsertSlot& slot : SlotsOf(parameters, half, true)) {
        const bool lit = SlotSelected(parameters, slot);
        qiro::ImageList* image = nullptr;
        if (effects) {
            // Four image lists per kind, chosen by pair or single and by lit or unlit. The pair
            // images cover a whole 100 px slot.
            image = slot.pair ? (lit ? effectSelectLinkedOn : effectSelectLinkedOff)
                              : (lit ? effectSelectOn : effectSelectOff);
        } else {
            image = slot.pair ? (lit ? selectLinkedOn : selectLinkedOff) : (lit ? selectButtonOn : selectButtonOff);
        }
        DrawListImageAlpha(image, dc, 0, POINT{x, slot.top});
        SetTextColor(dc, lit ? kBlack : kWhite);
        // The number box starts 2 px in from the column and 5 px above the slot top.
        DrawNumberText(dc, slot, Box{x + 2, slot.top - 5, x + 50, slot.top + slot.height});
    }
}

void QiroInsertScreenControl::PaintLinkColumn(HDC dc, const InsertHalf& half, int x)
{
    // The LINK title box starts 11 px left of the column.
    PaintTitle(dc, L"LINK", Box{x - 11, 0, x + 50, 50});
    SelectLibraryFont(dc, nameFont);
    SetTextColor(dc, kWhite);
    for (const InsertSlot& slot : SlotsOf(parameters, half, true)) {
        // A link joins channel j with j + 1, so a button is drawn only on even channels, switched
        // on when that slot is a pair. Odd-channel slots get only their number; with channels 0 to
        // 3 and 4 to 7 on screen, that makes four buttons.
        if (slot.channel % 2 == 0) {
            DrawListImageAlpha(slot.pair ? linkButtonOn : linkButtonOff, dc, 0, POINT{x, slot.top});
        }
        // Pair numbers sit 5 px further left than single numbers.
        const int left = slot.pair ? x - 13 : x - 8;
        DrawNumberText(dc, slot, Box{left, slot.top - 12, x + 50, slot.top + slot.height});
    }
}

void QiroInsertScreenControl::PaintLabelColumn(HDC dc, const InsertHalf& half, int x, bool effects)
{
    PaintTitle(dc, L"LABEL", Box{x, 0, x + 100, 50});
    SelectLibraryFont(dc, nameFont);
    const bool setup = parameters.setupMode != 0;
    for (const InsertSlot& slot : SlotsOf(parameters, half, true)) {
        // In setup mode every slot gets a name button, even when no label exists to print on it.
        if (setup) {
            qiro::ImageList* image = effects ? (slot.pair ? effectLabelStereoButton : effectLabelButton)
                                             : (slot.pair ? labelStereoButton : labelButton);
            DrawListImageAlpha(image, dc, 0, POINT{x - 5, slot.top});
        }
        // Channels outside the label list, negative or past its end, get no text.
        if (slot.channel < 0 || static_cast<unsigned long long>(slot.channel) >= parameters.labels.size()) continue;
        SetTextColor(dc, ColourOf(NameColourOf(parameters, slot.channel)));
        // In setup mode the text is raised 4 px to sit on the button.
        const int lift = setup ? 4 : 0;
        DrawTextInBox(dc, ItemOrDefault(parameters.labels, slot.channel),
                      Box{x, slot.top - lift, x + 100, slot.top + slot.height - lift}, kCentredLine);
    }
}

void QiroInsertScreenControl::PaintPatchColumn(HDC dc, const InsertHalf& half, int x, bool sends)
{
    PaintTitle(dc, sends ? L"SEND" : L"RET", Box{x, 0, x + 50, 50});
    SelectLibraryFont(dc, patchFont);
    const std::vector<std::wstring>& names = sends ? parameters.sends : parameters.returns;
    // Without pairs, each channel has its own 50 px slot here, even when linked.
    for (const InsertSlot& slot : SlotsOf(parameters, half, false)) {
        if (parameters.setupMode != 0) {
            // Buttons are drawn for all four slots before the bounds check, so setup mode shows
            // eight send buttons even when only one send name is set.
            DrawListImageAlpha(sends ? sendButton : returnButton, dc, 0, POINT{x, slot.top});
        }
        if (slot.channel < 0 || static_cast<unsigned long long>(slot.channel) >= names.size()) continue;
        SetTextColor(dc, ColourOf(NameColourOf(parameters, slot.channel)));
        // Sends pass trimming -1, although isSend alone already stops trimming. The name box is 50
        // by 50 and raised 4 px.
        DrawPatchName(dc, POINT{x, slot.top - 4}, 50, 50, ItemOrDefault(names, slot.channel),
                      sends ? -1 : parameters.returnTrimming, sends);
    }
}

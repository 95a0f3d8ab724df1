/*
 * Paints the effect type selection screen from the parameters SetParameter fills. It draws a flat
 * grey fill, the TYPES caption and the close button, then the three category buttons and the
 * active list's type buttons through DrawTypeButton.
 */
#include "QiroFXTypeSelectionScreenControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/screens/CategoryTabs.h"

using namespace qiro::effects;

namespace {

constexpr COLORREF kScreenFill = RGB(59, 59, 59);
constexpr qiro::drawing::Box kTypesCaption{700, 132, 800, 150};
constexpr POINT kCloseButtonAt{750, 3};

} // namespace

// Only the close button's image list is fetched once here. The button images are looked up on
// every draw.
QiroFXTypeSelectionScreenControl::QiroFXTypeSelectionScreenControl(qiro::ResourceLibrary* resources)
    : TableBase(resources), closeButton(library->GetImageList(L"ZEB FX Button CLOSE"))
{
}

void QiroFXTypeSelectionScreenControl::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
}

bool QiroFXTypeSelectionScreenControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetEffectTypeParameter(parameters, id, *cell);
}

void QiroFXTypeSelectionScreenControl::Paint(HDC target, const SIZE& size)
{
    const RECT whole{0, 0, size.cx, size.cy};
    MemoryDC dc(target, whole);
    FillSolid(dc, whole, kScreenFill);
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"FX Type"));
    // The caption takes the text colour the device context has.
    qiro::drawing::DrawTextInBox(dc, L"TYPES", kTypesCaption, DT_CENTER | DT_TOP);
    DrawListImageAlpha(closeButton, dc, 0, kCloseButtonAt);
    for (const TypeButton& button : CategoryButtonsOf(parameters)) DrawTypeButton(dc, button);
    for (const TypeButton& button : TypeButtonsOf(parameters)) DrawTypeButton(dc, button);
}

void QiroFXTypeSelectionScreenControl::DrawTypeButton(HDC dc, const TypeButton& button)
{
    // Lit buttons use the ON image with black text; the others use the OFF image with white text.
    qiro::ImageList* list = library->GetImageList(button.lit ? L"ZEB FX Effects Button ON" : L"ZEB FX Effects Button OFF");
    // Each button sets its own background mode and font, so it does not rely on what Paint left in
    // the context.
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"FX Type Button"));
    qiro::screens::DrawCaptionedImage(dc, list, button.box, button.text,
                                      library->GetColor(button.lit ? L"Black" : L"White"));
}

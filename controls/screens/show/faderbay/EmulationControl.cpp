/*
 * Holds the faderbay fonts, the image lists and a copy of the name table, all fetched once at
 * construction. It draws one button or label by asking PlanEmulationButton for a plan and then
 * performing it.
 */
#include "EmulationControl.h"

#include "EmulationButton.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/GdiText.h"

namespace {

// Fetched in this order, the order of EmulationControl::List.
constexpr std::array<const wchar_t*, 17> kListNames{
    L"Emulation Button Big",        L"Emulation Button Small",        L"Emulation Button Round",
    L"Emulation Button Clear Solo", L"Emulation Button Arrow",        L"Emulation Button Wide",
    L"Emulation On Button",         L"Emulation Button Select Master", L"Emulation Button Monitor B",
    L"Emulation SOLO SEL Button",   L"Emulation LCD Display",         L"Emulation Mute VCA Display",
    L"Emulation Mute VCA Led",      L"Emulation Led PRE",             L"Emulation Led Mute Safe",
    L"Emulation Led AFL PFL",       L"Emulation Fader"};

} // namespace

EmulationControl::EmulationControl(qiro::ResourceLibrary* library)
    : names(qiro::faderbay::EmulationNameTable()),
      buttonBigFont(library->GetFont(L"Emulation Button Big")),
      buttonSmallFont(library->GetFont(L"Emulation Button Small")),
      labelFont(library->GetFont(L"Emulation Label"))
{
    // kListNames and the List enum must keep the same order and length; the assert catches only a
    // length mismatch.
    static_assert(kListNames.size() == kListCount, "one name for every place of EmulationControl::List");
    for (std::size_t i = 0; i < kListCount; ++i) lists[i] = library->GetImageList(kListNames[i]);
}

int EmulationControl::LookupEmulationName(const std::wstring& name) const
{
    return qiro::faderbay::LookupEmulationName(names, name);
}

qiro::ImageList* EmulationControl::EmulationList(const std::wstring& name) const
{
    // Linear match against the 17 names; a plan name that is not among them yields null.
    for (std::size_t i = 0; i < kListCount; ++i) {
        if (name == kListNames[i]) return lists[i];
    }
    return nullptr;
}

void EmulationControl::DrawEmulationButton(HDC dc, const qiro::drawing::Box& rect, const std::wstring& type,
                                           const std::wstring& text, bool lit, const std::wstring& imageName)
{
    const qiro::faderbay::EmulationButtonPlan plan =
        qiro::faderbay::PlanEmulationButton(rect, type, text, lit, imageName, LookupEmulationName(imageName));
    // The image goes at the corner of the given rectangle before any text, so the text is drawn
    // over it.
    if (plan.drawsImage) DrawListImage(EmulationList(plan.listName), dc, plan.imageIndex, POINT{rect.left, rect.top});
    // Up and down arrows end here without touching the font, colour or background mode.
    if (plan.texts.empty()) return;
    HFONT font = plan.fontName == L"Emulation Label" ? labelFont
                 : plan.fontName == L"Emulation Button Small" ? buttonSmallFont
                                                               : buttonBigFont;
    qiro::drawing::SelectLibraryFont(dc, font);
    SetTextColor(dc, plan.textColour);
    // A transparent background keeps the image visible around the glyphs.
    SetBkMode(dc, TRANSPARENT);
    for (const auto& piece : plan.texts) qiro::drawing::DrawTextInBox(dc, piece.text, piece.box, plan.flags);
}

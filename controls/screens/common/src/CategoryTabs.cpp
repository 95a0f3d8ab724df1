/*
 * Lays out and paints the four status category tabs. kTabs fixes each category's caption and box,
 * so CategoryTabsInDrawingOrder only picks the page's order and marks the first entry, the page's
 * own tab, as selected. DrawCategoryTabs sets the background mode, font and both text colours
 * once. It then paints the selected tab from the selected list in black and the others from the
 * normal list in white.
 */
#include "qiro/screens/CategoryTabs.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/GdiText.h"

namespace qiro::screens {

namespace {

// One tab's fixed category, caption and page box; each box is 97 by 47 px and the boxes sit 50 px
// apart.
struct TabPlace {
    StatusCategory category;
    const wchar_t* caption;
    qiro::drawing::Box box;
};

// Top to bottom, in the order of StatusCategory's values.
constexpr std::array<TabPlace, 4> kTabs{{
    {StatusCategory::Desk, L"DESK", {701, 21, 798, 68}},
    {StatusCategory::LocalIo, L"LOCAL I/O", {701, 71, 798, 118}},
    {StatusCategory::StageBox, L"STAGE BOX", {701, 121, 798, 168}},
    {StatusCategory::Tavlo, L"TAVLO", {701, 171, 798, 218}},
}};

} // namespace

std::array<CategoryTab, 4> CategoryTabsInDrawingOrder(StatusCategory page)
{
    // Each page draws its own tab first; the order of the other three differs per page.
    using C = StatusCategory;
    std::array<StatusCategory, 4> order{};
    switch (page) {
    case C::LocalIo: order = {C::LocalIo, C::Desk, C::StageBox, C::Tavlo}; break;
    case C::StageBox: order = {C::StageBox, C::LocalIo, C::Desk, C::Tavlo}; break;
    case C::Tavlo: order = {C::Tavlo, C::StageBox, C::LocalIo, C::Desk}; break;
    // Desk and any value not listed get Desk's order.
    case C::Desk: default: order = {C::Desk, C::Tavlo, C::StageBox, C::LocalIo}; break;
    }
    std::array<CategoryTab, 4> tabs{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The place is looked up by the category's value, so StageBox always gets {701, 121, 798,
        // 168}, wherever it falls in the order.
        const TabPlace& place = kTabs[static_cast<std::size_t>(order[i])];
        tabs[i] = CategoryTab{place.category, place.caption, place.box, i == 0};
    }
    return tabs;
}

void DrawCaptionedImage(HDC dc, qiro::ImageList* list, const qiro::drawing::Box& box, const std::wstring& caption,
                        COLORREF colour)
{
    // Image 0 goes at the box's top-left, and the caption is drawn after it so it lies over the
    // image.
    DrawListImageAlpha(list, dc, 0, POINT{box.left, box.top});
    SetTextColor(dc, colour);
    qiro::drawing::DrawTextInBox(dc, caption, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawCategoryTabs(HDC dc, qiro::ResourceLibrary* library, StatusCategory page, qiro::ImageList* normalList,
                      qiro::ImageList* selectedList)
{
    // Transparent mode lets the tab image show between the caption's letters.
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Main Menu"));
    const COLORREF black = library->GetColor(L"Black");
    const COLORREF white = library->GetColor(L"White");
    for (const CategoryTab& tab : CategoryTabsInDrawingOrder(page)) {
        DrawCaptionedImage(dc, tab.selected ? selectedList : normalList, tab.box, tab.caption,
                           tab.selected ? black : white);
    }
}

} // namespace qiro::screens

/*
 * Tests that each page draws its own tab first and selected and the others in that page's order.
 * Each tab keeps its category's box wherever it falls in the order. Drawing takes the selected
 * list for the page's tab and the normal list for the rest. With no lists, only the captions are
 * painted.
 */
#include "qiro/screens/CategoryTabs.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

TEST(CategoryTabs, PageTabFirstThenTheOthersInThePagesOrder)
{
    struct Case {
        StatusCategory page;
        std::wstring captions[4];
    };
    const Case cases[] = {
        {StatusCategory::Tavlo, {L"TAVLO", L"STAGE BOX", L"LOCAL I/O", L"DESK"}},
        {StatusCategory::LocalIo, {L"LOCAL I/O", L"DESK", L"STAGE BOX", L"TAVLO"}},
        {StatusCategory::StageBox, {L"STAGE BOX", L"LOCAL I/O", L"DESK", L"TAVLO"}},
        {StatusCategory::Desk, {L"DESK", L"TAVLO", L"STAGE BOX", L"LOCAL I/O"}},
    };
    for (const Case& c : cases) {
        const auto tabs = CategoryTabsInDrawingOrder(c.page);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tabs[i].caption, c.captions[i]) << i;
            EXPECT_EQ(tabs[i].selected, i == 0) << i;
        }
    }
    const auto tavlo = CategoryTabsInDrawingOrder(StatusCategory::Tavlo);
    // Tavlo's tab comes first but keeps its own box, and Desk, drawn last, keeps the top box.
    EXPECT_EQ(tavlo[0].box, (Box{701, 171, 798, 218}));
    EXPECT_EQ(tavlo[3].box, (Box{701, 21, 798, 68}));
}

TEST(CategoryTabs, SelectedListForThePageTabAndNullListsDrawOnlyCaptions)
{
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"Black", RGB(1, 1, 1));
    library.setColour(L"White", RGB(255, 255, 255));
    auto& off = library.addImageList(L"off", 97, 47, 1);
    auto& on = library.addImageList(L"on", 97, 47, 1);
    qiro_testkit::Canvas canvas(800, 240, RGB(0, 0, 80));
    DrawCategoryTabs(canvas.dc(), &library, StatusCategory::StageBox, &off, &on);
    // On the StageBox page, the selected list is drawn once, alpha-blended at the StageBox place.
    ASSERT_EQ(on.calls().size(), 1u);
    EXPECT_EQ(on.calls()[0].at.x, 701);
    EXPECT_EQ(on.calls()[0].at.y, 121);
    EXPECT_EQ(on.calls()[0].kind, qiro_testkit::DrawKind::Alpha);
    ASSERT_EQ(off.calls().size(), 3u);
    // The other three follow the StageBox order: LOCAL I/O at 71, DESK at 21, TAVLO at 171.
    EXPECT_EQ(off.calls()[0].at.y, 71);
    EXPECT_EQ(off.calls()[1].at.y, 21);
    EXPECT_EQ(off.calls()[2].at.y, 171);

    qiro_testkit::Canvas bare(800, 240, RGB(0, 0, 80));
    DrawCategoryTabs(bare.dc(), &library, StatusCategory::Tavlo, nullptr, nullptr);
    // On the Tavlo page, its own caption is black, so the white pixels come only from the other
    // three tabs, from y 21 to 168.
    const auto white = bare.boundingBox(RGB(255, 255, 255));
    ASSERT_TRUE(white.has_value());
    EXPECT_GE(white->left, 701);
    EXPECT_LE(white->right, 798);
    EXPECT_GE(white->top, 21);
    EXPECT_LE(white->bottom, 168);
}

} // namespace

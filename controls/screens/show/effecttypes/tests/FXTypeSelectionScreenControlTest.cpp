/*
 * Drives the whole screen control against a fake resource library and a recording canvas. Each
 * test sets parameters through SetValue, paints via DrawOnCanvas, and checks which image-list
 * entries were drawn where and which colours land in given boxes. The fixture registers the close,
 * lit and unlit button lists under the names the control asks for, so a missing call or a wrong
 * position shows up in the recorded calls. The last test loads the built library and paints with
 * nothing registered.
 */
#include "QiroFXTypeSelectionScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::effects::EffectTypeId;
using Strings = std::vector<std::wstring>;

constexpr int kWidth = 800;
constexpr int kHeight = 300;
constexpr COLORREF kFill = RGB(59, 59, 59);
constexpr COLORREF kWhite = RGB(0xF8, 0xF8, 0xF0);
// Not pure black, so counts of kBlack cannot pick up the RGB(0, 0, 0) caption checked in
// ExpectBareScreen.
constexpr COLORREF kBlack = RGB(0x01, 0x02, 0x03);

class FXTypeSelectionScreenControlTest : public testing::Test {
protected:
    FXTypeSelectionScreenControlTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Black", kBlack);
        close = &library.addImageList(L"ZEB FX Button CLOSE", 48, 48, 1);
        on = &library.addImageList(L"ZEB FX Effects Button ON", 96, 46, 1);
        off = &library.addImageList(L"ZEB FX Effects Button OFF", 96, 46, 1);
        control = std::make_unique<QiroFXTypeSelectionScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Clearing first keeps calls from an earlier paint out of each check.
        for (RecordingImageList* list : {close, on, off}) list->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // Every button and the close image must be drawn as alpha image 0. Any other kind or index
    // fails the calling test, while the position is still collected.
    static std::vector<POINT> Places(const RecordingImageList& list)
    {
        std::vector<POINT> places;
        for (const auto& call : list.calls()) {
            EXPECT_EQ(call.kind, DrawKind::Alpha);
            EXPECT_EQ(call.index, 0);
            places.push_back(call.at);
        }
        return places;
    }

    void ExpectBareScreen(const Canvas& canvas)
    {
        EXPECT_EQ(canvas.pixel(0, 0), kFill);
        EXPECT_EQ(canvas.pixel(699, 299), kFill);
        // The TYPES caption is drawn in pure black in the right strip, above the first category
        // button at y 152.
        EXPECT_GT(canvas.count(RGB(0, 0, 0), RECT{700, 132, 800, 150}), 0) << "TYPES";
        ASSERT_EQ(Places(*close).size(), 1u);
        EXPECT_EQ(close->calls()[0].at.x, 750);
        EXPECT_EQ(close->calls()[0].at.y, 3);
        EXPECT_TRUE(on->calls().empty());
        const auto unlit = Places(*off);
        ASSERT_EQ(unlit.size(), 3u) << "three unlit category buttons and no type button";
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(unlit[k].x, 700);
            EXPECT_EQ(unlit[k].y, 152 + 50 * static_cast<int>(k));
        }
        EXPECT_EQ(canvas.count(kWhite, RECT{700, 152, 800, 300}), 0) << "no category names";
    }

    FakeResourceLibrary library;
    RecordingImageList* close;
    RecordingImageList* on;
    RecordingImageList* off;
    std::unique_ptr<QiroFXTypeSelectionScreenControl> control;
};

TEST_F(FXTypeSelectionScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    // Ids 1 and 2 take strings and ids 4 to 6 take string vectors; the kit checks that these are
    // accepted and everything else is refused.
    qiro_testkit::ParameterTable table;
    table.accepted = {1, 2, 4, 5, 6};
    table.stringIds = {1, 2};
    table.stringVectorIds = {4, 5, 6};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(FXTypeSelectionScreenControlTest, EmptyListsDrawTheBareScreen)
{
    ExpectBareScreen(*Draw());
}

TEST_F(FXTypeSelectionScreenControlTest, ACategoryMatchingNoneDrawsTheBareScreenWithNames)
{
    control->SetValue(Id::FirstCategoryList, Strings{L"REVERB", L"Hall"});
    control->SetValue(Id::SecondCategoryList, Strings{L"DELAY", L"Tape"});
    control->SetValue(Id::ThirdCategoryList, Strings{L"MOD", L"Chorus"});
    // PITCH matches no list's element 0, so no category is active: names still show in white on
    // unlit buttons, but no type button is drawn.
    control->SetValue(Id::SelectedCategory, std::wstring(L"PITCH"));
    const auto canvas = Draw();
    EXPECT_TRUE(on->calls().empty());
    EXPECT_EQ(Places(*off).size(), 3u);
    EXPECT_GT(canvas->count(kWhite, RECT{700, 152, 800, 198}), 0) << "unlit category names in white";
    EXPECT_EQ(canvas->count(kWhite, RECT{0, 0, 700, 300}), 0) << "no type buttons";
}

TEST_F(FXTypeSelectionScreenControlTest, TheLitCategoryAndTheLitType)
{
    control->SetValue(Id::FirstCategoryList, Strings{L"REVERB", L"Hall", L"Plate"});
    control->SetValue(Id::SecondCategoryList, Strings{L"DELAY", L"Studio", L"Tape", L"X", L"Pong"});
    control->SetValue(Id::ThirdCategoryList, Strings{L"MOD", L"Chorus"});
    control->SetValue(Id::SelectedCategory, std::wstring(L"DELAY"));
    control->SetValue(Id::SelectedType, std::wstring(L"Tape"));
    const auto canvas = Draw();
    // Lit buttons are recorded categories first, then type items, so the DELAY button comes before
    // item 2.
    const auto lit = Places(*on);
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[0].x, 700) << "the DELAY category";
    EXPECT_EQ(lit[0].y, 202);
    EXPECT_EQ(lit[1].x, 2) << "item 2, Tape";
    EXPECT_EQ(lit[1].y, 52);
    // Unlit order is the REVERB and MOD category buttons, then item 1 (Studio) at y 2 and item 4
    // (Pong) at y 152, one row below the empty cell of item 3.
    const auto unlit = Places(*off);
    ASSERT_EQ(unlit.size(), 4u);
    EXPECT_EQ(unlit[2].y, 2) << "item 1";
    EXPECT_EQ(unlit[3].y, 152) << "item 4 after the skipped one-character item 3";
    EXPECT_GT(canvas->count(kBlack, RECT{700, 202, 800, 248}), 0) << "lit text black";
    EXPECT_GT(canvas->count(kBlack, RECT{2, 52, 98, 98}), 0);
    EXPECT_GT(canvas->count(kWhite, RECT{2, 2, 98, 48}), 0) << "unlit text white";
    EXPECT_EQ(canvas->count(kWhite, RECT{2, 102, 98, 148}), 0) << "empty cell of item 3";
}

TEST(FXTypeSelectionScreenLibrary, DrawsWithEveryResourceMissing)
{
    FakeResourceLibrary empty;
    qiro_testkit::LoadedControl control(L"QiroFXTypeSelectionScreenControl.dll", &empty);
    ASSERT_TRUE(control);
    Canvas canvas(kWidth, kHeight);
    // The test paints before Initialise, with 60 list entries (more than the 42 shown), and at
    // zero size, all with nothing registered. The final check only shows that the lit list was
    // requested.
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->Initialise(kWidth, kHeight);
    control->SetValue(Id::SecondCategoryList, Strings(60, L"DELAY"));
    control->SetValue(Id::SelectedCategory, std::wstring(L"DELAY"));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    control->Draw(canvas.dc(), 0, 0, false);
    EXPECT_TRUE(empty.asked(L"ZEB FX Effects Button ON"));
}

} // namespace

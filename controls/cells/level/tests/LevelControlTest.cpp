/*
 * Draws QiroLevelControl on a canvas through a fake resource library whose colours are all
 * distinct, then checks pixels and image-list calls. The fixture builds a cell with base colour
 * "EQ" and suffix "Mid". Draw does not call Initialise, so each test calls it after setting
 * parameters; only the base colour test relies on Paint reading names anew without it.
 */
#include "QiroLevelControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/RectEquality.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using qiro::cells::LevelCellId;
using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;

constexpr int kWidth = 100;
constexpr int kHeight = 82;
// Registered as "EQ Mid", the background colour a cell with base "EQ" and suffix "Mid" is expected
// to take.
constexpr COLORREF kBackground = RGB(0x20, 0x50, 0x90);
constexpr COLORREF kIndication = RGB(0xF0, 0xA0, 0x20);
constexpr COLORREF kBright = RGB(0x40, 0x90, 0xD0);
// Not true black, so the library's "Black" ink can be told apart from the memory bitmap's black
// start that the unknown lists test counts.
constexpr COLORREF kBlack = RGB(1, 2, 3);
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);

class LevelControlTest : public testing::Test {
protected:
    LevelControlTest()
    {
        library.setColour(L"EQ Mid", kBackground);
        library.setColour(L"EQ Indication", kIndication);
        library.setColour(L"EQ Bright", kBright);
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", RGB(0xFF, 0xFF, 0xFF));
        library.setColour(L"Copy Paste Yellow", kYellow);
        library.setFont(L"Value", L"Liberation Sans", 16, true);
        library.setFont(L"Field Description", L"Liberation Sans", 12, true);
    }

    // A cell with base colour "EQ" and background "EQ Mid", enabled unless the test says else.
    QiroLevelControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroLevelControl>(&library);
        EXPECT_TRUE(cell->SetValue(LevelCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(LevelCellId::BackgroundSuffix, L"Mid"));
        EXPECT_TRUE(cell->SetValue(LevelCellId::Enabled, enabled));
        return *cell;
    }

    std::unique_ptr<Canvas> Draw()
    {
        // The canvas is one column wider than the cell and filled with magenta, so any pixel the
        // cell leaves unpainted stands out.
        auto canvas = std::make_unique<Canvas>(kWidth + 1, kHeight, RGB(0xFF, 0x00, 0xFF));
        cell->Draw(canvas->dc(), kWidth, kHeight, false);
        return canvas;
    }

    FakeResourceLibrary library;
    std::unique_ptr<QiroLevelControl> cell;
};

TEST_F(LevelControlTest, DefaultsDrawOnlyAGreyedBackground)
{
    // No base colour is set. The colour registered under " " is the one the default background is
    // expected to take, and every pixel must be its grey.
    library.setColour(L" ", RGB(200, 40, 40));
    cell = std::make_unique<QiroLevelControl>(&library);
    cell->Initialise(kWidth, kHeight);
    const auto canvas = Draw();
    // Saves the picture so it can be inspected when the test fails.
    canvas->writePng(qiro_testkit::PicturePath(L"level-defaults"));
    EXPECT_EQ(canvas->count(GreyOf(RGB(200, 40, 40))), (kWidth + 1) * kHeight);
    // No image list is asked for while drawing the defaults.
    EXPECT_TRUE(library.imageListNames().empty());
}

TEST_F(LevelControlTest, StripParityPicksBrightOrDark)
{
    const struct {
        int strip;
        const wchar_t* name;
    } cases[] = {{-1, L"EQ Bright"}, {0, L"EQ Bright"}, {1, L"EQ Dark"}, {-3, L"EQ Dark"}, {-2, L"EQ Bright"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strip);
        MakeCell();
        EXPECT_TRUE(cell->SetValue(LevelCellId::StripIndex, c.strip));
        EXPECT_TRUE(cell->SetValue(LevelCellId::UseStripParity, 1));
        library.clearRecords();
        cell->Initialise(kWidth, kHeight);
        ASSERT_FALSE(library.colourNames().empty());
        EXPECT_EQ(library.colourNames().front(), c.name);
        EXPECT_EQ(Draw()->pixel(50, 45), library.GetColor(c.name));
    }
}

TEST_F(LevelControlTest, ActivityMatrix)
{
    auto& statusOn = library.addImageList(L"Status On", 20, 20, 4);
    auto& statusOff = library.addImageList(L"Status Off", 20, 20, 4);
    const struct {
        int enabled, forced;
        bool paintActive, labelActive;
    } cases[] = {
        {-1, 0, false, true}, {-1, 1, false, false}, {0, 0, false, false}, {0, 1, false, false},
        {1, 0, true, true},   {1, 1, false, false},  {2, 0, false, true},  {2, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " forced " << c.forced);
        MakeCell(c.enabled);
        cell->SetValue(LevelCellId::ForcedInactive, c.forced);
        cell->SetValue(LevelCellId::Description, L"HIGH");
        cell->SetValue(LevelCellId::FunctionGroupText, L"BAND");
        cell->SetValue(LevelCellId::StatusImageIndex, 1);
        cell->SetValue(LevelCellId::BlackArea, 0);
        cell->SetValue(LevelCellId::StatusImageListActive, L"Status On");
        cell->SetValue(LevelCellId::StatusImageListInactive, L"Status Off");
        cell->Initialise(kWidth, kHeight);
        statusOn.clear();
        statusOff.clear();
        const auto canvas = Draw();
        // (95, 45) is a plain background pixel on the right of the value area.
        EXPECT_EQ(canvas->pixel(95, 45), c.paintActive ? kBackground : GreyOf(kBackground));
        const COLORREF label = c.labelActive ? kIndication : GreyOf(kIndication);
        const COLORREF notLabel = c.labelActive ? GreyOf(kIndication) : kIndication;
        EXPECT_GT(canvas->count(label, RECT{0, 0, 57, 16}), 5) << "description";
        EXPECT_GT(canvas->count(label, RECT{4, 49, 54, 67}), 5) << "function group";
        // Neither the lit nor the greyed indication may appear anywhere else, so the description
        // and the group label agree.
        EXPECT_EQ(canvas->count(notLabel), 0);
        const auto& used = c.labelActive ? statusOn : statusOff;
        const auto& unused = c.labelActive ? statusOff : statusOn;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].kind, DrawKind::Alpha);
        EXPECT_EQ(used.calls()[0].index, 1);
        // The status image is drawn with alpha at (57, 2), from the list chosen by label activity.
        EXPECT_EQ(used.calls()[0].at.x, 57);
        EXPECT_EQ(used.calls()[0].at.y, 2);
        EXPECT_TRUE(unused.calls().empty());
    }
}

TEST_F(LevelControlTest, ValueTableInTheValuePlace)
{
    const double nothing = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        int type;
        int integer;
        double value;
        int withSign;
        const wchar_t* text;
        const wchar_t* unit;
        // "no value" uses empty text to mean that no ink is expected in the value box.
        int layout;
    } cases[] = {
        {"integer -90", 0, -90, nothing, 1, L"-inf", L"", 0},
        {"integer -120", 0, -120, nothing, 1, L"-inf", L"", 0},
        {"integer -89", 0, -89, nothing, 1, L"-89", L"dB", 0},
        {"integer and double: one number", 0, 5, 3.0, 1, L"+5", L"dB", 0},
        {"double with sign", 1, 0, -12.5, 1, L"-12.5", L"dB", 0},
        {"double without sign", 1, 0, -12.5, 0, L"12.5", L"dB", 0},
        {"double -90", 1, 0, -90.0, 1, L"-inf", L"", 0},
        {"host text", 2, 0, nothing, 1, L"A&B", L"dB", 2},
        {"no value", -1, 4, 4.0, 1, L"", L"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCell();
        cell->SetValue(LevelCellId::ValueType, c.type);
        cell->SetValue(LevelCellId::IntegerValue, c.integer);
        cell->SetValue(LevelCellId::DoubleValue, c.value);
        cell->SetValue(LevelCellId::WithSign, c.withSign);
        cell->SetValue(LevelCellId::Unit, L"dB");
        cell->SetValue(LevelCellId::ValueText, L"A&B");
        cell->Initialise(kWidth, kHeight);
        const auto canvas = Draw();
        std::optional<qiro::cells::CellValueText> value;
        if (c.text[0] != L'\0') value = qiro::cells::CellValueText{c.text, c.unit, c.layout};
        // Checks only the ink inside the value box {4, 16, 54, 32} against the expected text, unit
        // and layout.
        qiro_knob_testing::ExpectValueInk(*canvas, library, kBackground, RECT{4, 16, 54, 32}, value);
        if (c.text[0] != L'\0') {
            EXPECT_GT(canvas->count(RGB(0xFF, 0xFF, 0xFF)), 5);
        }
        // The number the value type does not show changes nothing: this tells "+5" from "+3",
        // whose ink covers the same box.
        if (c.type == 0) cell->SetValue(LevelCellId::DoubleValue, 7.0);
        if (c.type == 1) cell->SetValue(LevelCellId::IntegerValue, 7);
        // The picture must be unchanged once the unshown number changes.
        EXPECT_EQ(Draw()->pixels(), canvas->pixels());
    }
}

TEST_F(LevelControlTest, BandMarkerOnlyOnTheSelectedBand)
{
    auto& eye = library.addImageList(L"EQ EYE", 12, 8, 1);
    const struct {
        int selected, own;
        bool shown;
    } cases[] = {{0, 0, true}, {3, 3, true}, {-1, -1, false}, {0, 1, false}, {-1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << "," << c.own);
        MakeCell();
        cell->SetValue(LevelCellId::SelectedBand, c.selected);
        cell->SetValue(LevelCellId::OwnBand, c.own);
        cell->Initialise(kWidth, kHeight);
        eye.clear();
        Draw();
        ASSERT_EQ(eye.calls().size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(eye.calls()[0].index, 0);
            EXPECT_EQ(eye.calls()[0].at.x, 34);
            EXPECT_EQ(eye.calls()[0].at.y, 48);
        }
    }
}

TEST_F(LevelControlTest, SwitchImageOnlyWhenShownIsOne)
{
    auto& on = library.addImageList(L"Switch On", 30, 12, 1);
    auto& off = library.addImageList(L"Switch Off", 30, 12, 1);
    const struct {
        int shown, state;
        int expected; // 1 on, 0 off, -1 none
    } cases[] = {{1, 1, 1}, {1, 0, 0}, {1, 5, 0}, {1, -1, -1}, {2, 1, -1}, {0, 1, -1}, {-1, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << "," << c.state);
        MakeCell();
        cell->SetValue(LevelCellId::SwitchShown, c.shown);
        cell->SetValue(LevelCellId::SwitchState, c.state);
        cell->SetValue(LevelCellId::SwitchAsImage, 1);
        cell->SetValue(LevelCellId::SwitchOnLabel, L"Switch On");
        cell->SetValue(LevelCellId::SwitchOffLabel, L"Switch Off");
        cell->Initialise(kWidth, kHeight);
        on.clear();
        off.clear();
        Draw();
        EXPECT_EQ(on.calls().size(), c.expected == 1 ? 1u : 0u);
        EXPECT_EQ(off.calls().size(), c.expected == 0 ? 1u : 0u);
        for (const auto* list : {&on, &off}) {
            for (const auto& call : list->calls()) {
                EXPECT_EQ(call.at.x, 3);
                EXPECT_EQ(call.at.y, 67);
            }
        }
    }
}

TEST_F(LevelControlTest, FunctionKeyFaceByStateActivityAndMark)
{
    const struct {
        const char* what;
        int state, keyActive, keyMark;
        COLORREF face;
    } cases[] = {
        {"on", 1, 1, 0, kIndication},
        {"off", 0, 1, 0, kBright},
        {"off, key inactive", 0, 0, 0, GreyOf(kBright)},
        {"marked", 1, 0, 1, kYellow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCell();
        cell->SetValue(LevelCellId::SwitchShown, 1);
        cell->SetValue(LevelCellId::SwitchState, c.state);
        cell->SetValue(LevelCellId::KeyActive, c.keyActive);
        cell->SetValue(LevelCellId::KeyCopyMark, c.keyMark);
        cell->SetValue(LevelCellId::SwitchOnLabel, L"ON");
        cell->SetValue(LevelCellId::SwitchOffLabel, L"OFF");
        cell->Initialise(kWidth, kHeight);
        const auto canvas = Draw();
        // The face is (3, 63)-(42, 78) on an 82 px cell; its corner inside the frame and bevel.
        EXPECT_EQ(canvas->pixel(6, 66), c.face);
        EXPECT_EQ(canvas->pixel(3, 63), RGB(0, 0, 0));
    }
}

// Colours are kept by name between paints; a base colour set after a paint names other colours,
// and the next paint shows them.
TEST_F(LevelControlTest, ABaseColourSetBetweenPaintsShowsItsColoursAtTheNextPaint)
{
    constexpr COLORREF kDynIndication = RGB(0x30, 0xC0, 0x60);
    library.setColour(L"Dyn Indication", kDynIndication);
    MakeCell();
    cell->SetValue(LevelCellId::SwitchShown, 1);
    cell->SetValue(LevelCellId::SwitchState, 1);
    cell->SetValue(LevelCellId::FunctionGroupText, L"GROUP");
    cell->Initialise(kWidth, kHeight);
    // A 34 by 2 strip of the key face, 68 pixels, all of them in the indication colour.
    const RECT face{6, 66, 40, 68};
    const RECT group{4, 49, 54, 67};
    const auto first = Draw();
    EXPECT_EQ(first->count(kIndication, face), 34 * 2);
    EXPECT_GT(first->count(kIndication, group), 0);
    // Initialise is not called again, so Paint must look the colours up by the new base name.
    EXPECT_TRUE(cell->SetValue(LevelCellId::BaseColourName, L"Dyn"));
    const auto second = Draw();
    EXPECT_EQ(second->count(kDynIndication, face), 34 * 2);
    EXPECT_GT(second->count(kDynIndication, group), 0);
    EXPECT_EQ(second->count(kIndication), 0);
    // And back: the kept first answer is the library's.
    EXPECT_TRUE(cell->SetValue(LevelCellId::BaseColourName, L"EQ"));
    // Going back to "EQ" must give a picture identical to the first.
    EXPECT_EQ(Draw()->pixels(), first->pixels());
}

TEST_F(LevelControlTest, StatusImageOverBlackAreaAndOverlay)
{
    auto& status = library.addImageList(L"Status", 4, 4, 8);
    auto& overlay = library.addImageList(L"Overlay", 6, 6, 1);
    MakeCell();
    cell->SetValue(LevelCellId::StatusImageIndex, 3);
    cell->SetValue(LevelCellId::StatusImageListActive, L"Status");
    cell->SetValue(LevelCellId::OverlayImageList, L"Overlay");
    cell->Initialise(kWidth, kHeight);
    auto canvas = Draw();
    // With blackArea left at its default, the black area covers (62, 49) to (82, 79) behind the
    // status image.
    EXPECT_EQ(canvas->boundingBox(kBlack), (RECT{62, 49, 82, 79}));
    ASSERT_EQ(status.calls().size(), 1u);
    EXPECT_EQ(status.calls()[0].index, 3);
    ASSERT_EQ(overlay.calls().size(), 1u);
    EXPECT_EQ(overlay.calls()[0].at.x, 5);
    // The default overlay position is (5, 58). The second half of the test moves it to (70, 10)
    // and removes the black area.
    EXPECT_EQ(overlay.calls()[0].at.y, 58);

    cell->SetValue(LevelCellId::BlackArea, 0);
    cell->SetValue(LevelCellId::OverlayX, 70);
    cell->SetValue(LevelCellId::OverlayY, 10);
    overlay.clear();
    canvas = Draw();
    EXPECT_EQ(canvas->count(kBlack), 0);
    ASSERT_EQ(overlay.calls().size(), 1u);
    EXPECT_EQ(overlay.calls()[0].at.x, 70);
    EXPECT_EQ(overlay.calls()[0].at.y, 10);
}

TEST_F(LevelControlTest, UnknownImageListsDrawNothing)
{
    // Every list name points to nothing the library knows. The bands match, so "EQ EYE" is still
    // asked for but draws nothing.
    MakeCell();
    cell->SetValue(LevelCellId::StatusImageIndex, 2);
    cell->SetValue(LevelCellId::BlackArea, 0);
    cell->SetValue(LevelCellId::StatusImageListActive, L"Nowhere");
    cell->SetValue(LevelCellId::StatusImageListInactive, L"Nowhere");
    cell->SetValue(LevelCellId::SwitchShown, 1);
    cell->SetValue(LevelCellId::SwitchState, 1);
    cell->SetValue(LevelCellId::SwitchAsImage, 1);
    cell->SetValue(LevelCellId::SwitchOnLabel, L"Nowhere");
    cell->SetValue(LevelCellId::OverlayImageList, L"Nowhere");
    cell->SetValue(LevelCellId::SelectedBand, 0);
    cell->SetValue(LevelCellId::OwnBand, 0);
    cell->SetValue(LevelCellId::BackgroundImages, 1);
    cell->SetValue(LevelCellId::BackgroundListActive, L"Nowhere");
    cell->Initialise(kWidth, kHeight);
    // Background images named but unknown: nothing over the memory bitmap's black start.
    const auto canvas = Draw();
    // Every pixel stays true black, so no fallback fill is painted when the background list is
    // missing.
    EXPECT_EQ(canvas->count(RGB(0, 0, 0)), (kWidth + 1) * kHeight);
    EXPECT_TRUE(library.asked(L"EQ EYE"));
}

TEST_F(LevelControlTest, BackgroundImagesByPaintActivity)
{
    auto& active = library.addImageList(L"Back On", kWidth, kHeight, 1);
    auto& inactive = library.addImageList(L"Back Off", kWidth, kHeight, 1);
    // The background list is chosen by paint activity: enabled 1 uses "Back On" and 0 uses "Back
    // Off". The image is drawn at x 0 and covers the cell.
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        MakeCell(enabled);
        cell->SetValue(LevelCellId::BackgroundImages, 1);
        cell->SetValue(LevelCellId::BackgroundListActive, L"Back On");
        cell->SetValue(LevelCellId::BackgroundListInactive, L"Back Off");
        cell->Initialise(kWidth, kHeight);
        active.clear();
        inactive.clear();
        const auto canvas = Draw();
        const auto& used = enabled == 1 ? active : inactive;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].at.x, 0);
        EXPECT_EQ((enabled == 1 ? inactive : active).calls().size(), 0u);
        EXPECT_EQ(canvas->pixel(50, 45), used.FrameColour(0));
    }
}

TEST_F(LevelControlTest, DescriptionMarksWinOverGrey)
{
    library.setColour(L"Isolation", RGB(0x00, 0xC0, 0xFF));
    // With enabled 0 the description would be grey, but a copy mark turns it yellow and an
    // isolation mark turns it to the "Isolation" colour.
    for (int mark : {LevelCellId::DescriptionCopyMark, LevelCellId::DescriptionIsolationMark}) {
        SCOPED_TRACE(mark);
        MakeCell(0);
        cell->SetValue(LevelCellId::Description, L"GAIN");
        cell->SetValue(mark, 1);
        cell->Initialise(kWidth, kHeight);
        const auto canvas = Draw();
        EXPECT_GT(canvas->count(mark == LevelCellId::DescriptionCopyMark ? kYellow : RGB(0x00, 0xC0, 0xFF)), 5);
        EXPECT_EQ(canvas->pixel(1, 3), RGB(0, 0, 0));
    }
}

} // namespace

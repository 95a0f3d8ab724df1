/*
 * Drives the control through its parameter interface and a fake resource library whose image lists
 * record each draw, then checks the recorded calls and the canvas pixels. The fixture registers
 * the colours and the lists the tests inspect, then builds and initialises the control. Draw
 * clears every recorded list first, so each assertion sees only the latest paint. The tests cover
 * the accepted id table, the hidden state, per-model icon counts, block highlights and
 * isolation-copy markers.
 */
#include "QiroSnapshotScopeScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::snapshotscope::ScopeId;

// 280 x 300 covers the buttons' right edge at 272 and the blocks' bottom edge at 298.
constexpr int kWidth = 280;
constexpr int kHeight = 300;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class SnapshotScopeScreenControlTest : public testing::Test {
public: // the model table names the recording lists by member
    SnapshotScopeScreenControlTest()
    {
        library.setColour(L"White", kWhite);
        library.setColour(L"Black", kBlack);
        background = &library.addImageList(L"Screen Textured Background 800_300", 280, 300, 1);
        hide = &library.addImageList(L"SCREEN CUE LIST Hide Button Deselect", 71, 48, 1);
        hideSelected = &library.addImageList(L"SCREEN CUE LIST Hide Button Select", 71, 48, 1);
        small = &library.addImageList(L"SCREEN CUE LIST Function Small Black Button Deselect", 44, 48, 1);
        aux = &library.addImageList(L"SnapshotScope AUX", 4, 20, 2);
        deq = &library.addImageList(L"SnapshotScope DEQ", 17, 8, 2);
        fx8 = &library.addImageList(L"SnapshotScope FX8", 18, 10, 2);
        busFont24 = &library.addImageList(L"BUS Font 24", 10, 8, 1);
        busFont32 = &library.addImageList(L"BUS Font 32", 10, 8, 1);
        baseLine = &library.addImageList(L"BUS Base Line", 82, 3, 1);
        baseLine8 = &library.addImageList(L"BUS Base Line 8", 42, 3, 1);
        iso = &library.addImageList(L"Iso Trim Copy", 16, 16, 9);
        control = std::make_unique<QiroSnapshotScopeScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        for (RecordingImageList* list : {background, hide, hideSelected, small, aux, deq, fx8, busFont24, busFont32,
                                         baseLine, baseLine8, iso}) {
            list->clear();
        }
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    FakeResourceLibrary library;
    RecordingImageList* background;
    RecordingImageList* hide;
    RecordingImageList* hideSelected;
    RecordingImageList* small;
    RecordingImageList* aux;
    RecordingImageList* deq;
    RecordingImageList* fx8;
    RecordingImageList* busFont24;
    RecordingImageList* busFont32;
    RecordingImageList* baseLine;
    RecordingImageList* baseLine8;
    RecordingImageList* iso;
    std::unique_ptr<QiroSnapshotScopeScreenControl> control;
};

TEST_F(SnapshotScopeScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // The ranges match the ScopeId runs one for one, and 161, the console model, is the only id
    // that takes text.
    table.accepted = qiro_testkit::IdRanges({{1, 11}, {20, 33}, {40, 55}, {60, 75}, {80, 86}, {90, 98}, {100, 106},
                                             {110, 117}, {120, 135}, {140, 150}, {160, 161}});
    table.stringIds = {161};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(SnapshotScopeScreenControlTest, HiddenScopeDrawsBackgroundTitleAndShowOnly)
{
    // A non-zero isolation-copy value must still draw no marker while the scope is hidden.
    control->SetValue(Id::IsolationCopyFirst, 1);
    const auto canvas = Draw();
    EXPECT_EQ(background->calls().size(), 1u);
    ASSERT_EQ(hide->calls().size(), 1u); // "SHOW\nSCOPE", not selected
    EXPECT_EQ(hide->calls()[0].at.x, 201);
    EXPECT_EQ(hide->calls()[0].at.y, 50);
    EXPECT_TRUE(hideSelected->calls().empty());
    EXPECT_TRUE(small->calls().empty());
    EXPECT_TRUE(aux->calls().empty());
    EXPECT_TRUE(iso->calls().empty());
    // White pixels inside the title box show that the title was drawn.
    EXPECT_GT(canvas->count(kWhite, RECT{207, 1, 268, 37}), 0);
}

struct ModelCase {
    const wchar_t* model;
    std::size_t auxMarkers;
    std::size_t fx8Calls;
    std::size_t bands;
    // Member pointers let each row name which recording list should hold the last bus number and
    // the second base line.
    RecordingImageList* SnapshotScopeScreenControlTest::*lastFont;
    RecordingImageList* SnapshotScopeScreenControlTest::*secondBaseLine;
};

TEST_F(SnapshotScopeScreenControlTest, ModelsByRecordingLists)
{
    using T = SnapshotScopeScreenControlTest;
    // Ky1 gives 16 + 8 aux markers and four effects, so FX8 is unused, and it has no dynamic-EQ
    // block. Ky3k is also small but has 8 bands. Ky5k and the empty model both show 32 markers and
    // FX8, and only Ky5k has the 16-band block.
    const ModelCase cases[] = {
        {L"Ky1", 24, 0, 0, &T::busFont24, &T::baseLine8},
        {L"Ky3k", 24, 0, 8, &T::busFont24, &T::baseLine8},
        {L"Ky5k", 32, 1, 16, &T::busFont32, &T::baseLine},
        {L"", 32, 1, 0, &T::busFont32, &T::baseLine},
    };
    control->SetValue(Id::ScopeShown, 1);
    for (const ModelCase& c : cases) {
        control->SetValue(Id::ConsoleModel, std::wstring(c.model));
        Draw();
        EXPECT_EQ(aux->calls().size(), c.auxMarkers) << c.model;
        EXPECT_EQ(fx8->calls().size(), c.fx8Calls) << c.model;
        EXPECT_EQ(deq->calls().size(), c.bands) << c.model;
        EXPECT_EQ((this->*c.lastFont)->calls().size(), 1u) << c.model;
        const std::size_t baseLines = c.secondBaseLine == &T::baseLine ? 2u : 1u;
        EXPECT_EQ((this->*c.secondBaseLine)->calls().size(), baseLines) << c.model;
    }
}

TEST_F(SnapshotScopeScreenControlTest, StatesHighlightTheirBlocks)
{
    control->SetValue(Id::ScopeShown, 1);
    control->SetValue(Id::ConsoleModel, std::wstring(L"Ky5k"));
    // Block 1 state 1 is not highlighted, block 7 state 1 is; block 11 highlights for 2 only.
    control->SetValues({Id::BlockStateFirst, Id::BlockStateFirst + 6, Id::BlockStateLast}, std::vector<int>{1, 1, 1});
    auto canvas = Draw();
    EXPECT_NE(canvas->pixel(50, 46), kWhite); // inside block 1's lower edge
    // Block 7's highlight reaches y 46 and x 105, so the rows under its raised bottom and the
    // columns 105-107 to its left are white.
    EXPECT_EQ(canvas->pixel(150, 45), kWhite); // below block 7's raised bottom (43)
    EXPECT_EQ(canvas->pixel(106, 20), kWhite); // left of block 7
    // Block 11 in state 1 is not highlighted.
    EXPECT_NE(canvas->pixel(150, 246), kWhite);
    // Block 7 keeps state 1, while blocks 1 and 11 move to state 2. That raises their bottoms to
    // 44 and 244, with highlights reaching 47 and 247.
    control->SetValues({Id::BlockStateFirst, Id::BlockStateLast}, std::vector<int>{2, 2});
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(50, 45), kWhite);
    EXPECT_EQ(canvas->pixel(6, 20), kWhite);
    EXPECT_EQ(canvas->pixel(150, 246), kWhite);
    // The border in the block's outline colour sits on the box's left edge, inside the white rim.
    EXPECT_EQ(canvas->pixel(8, 20), RGB(77, 125, 163)); // block 1's outline
    EXPECT_EQ(canvas->pixel(108, 20), RGB(151, 70, 61));
}

TEST_F(SnapshotScopeScreenControlTest, IsolationCopyMarkers)
{
    control->SetValue(Id::ScopeShown, 1);
    // Blocks 1-4 get 0, 1, 5 and -1 and block 11 gets 1. Block 1 draws nothing, and both 5 and -1
    // map to image 8.
    control->SetValues({Id::IsolationCopyFirst, Id::IsolationCopyFirst + 1, Id::IsolationCopyFirst + 2,
                        Id::IsolationCopyFirst + 3, Id::IsolationCopyLast},
                       std::vector<int>{0, 1, 5, -1, 1});
    Draw();
    const auto& calls = iso->calls();
    ASSERT_EQ(calls.size(), 4u); // block 11's marker also on a model without the block
    EXPECT_EQ(calls[0].index, 7);
    // Block 2's top comes from the second marker row, 49.
    EXPECT_EQ(calls[0].at.y, 49);
    EXPECT_EQ(calls[1].index, 8);
    EXPECT_EQ(calls[2].index, 8);
    EXPECT_EQ(calls[3].index, 7);
    // Block 11 lands in the right column at the fifth row's top, 199.
    EXPECT_EQ(calls[3].at.x, 109);
    EXPECT_EQ(calls[3].at.y, 199);
}

} // namespace

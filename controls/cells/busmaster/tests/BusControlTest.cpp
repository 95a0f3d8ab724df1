/*
 * Tests the bus master cell in two layers: first the pure parameter table and switch priority,
 * then whole paints through a fake resource library whose palette holds only the three Bright
 * colours. Each paint test sets parameters with SetValue, then Draw initialises the cell and
 * renders it to a canvas. The test then checks pixels, text ink or image list calls. Tests that
 * vary a case build a fresh control for each row, so no parameter carries over from the last one.
 */
#include "BusMasterCell.h"
#include "QiroBusControl.h"

#include "qiro/ColourMath.h"
#include "qiro_bus_testing/BusNamesAndImagesRows.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace qiro_knob_testing;
using qiro::cells::BusMasterCellId;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::BusMasterParameters;
using qiro::cells::BusSwitch;

// Only the Bright colours are in the palette; their grey versions are the expected fill of an
// inactive cell.
constexpr COLORREF kAuxBright = RGB(0x30, 0x70, 0xB0);
constexpr COLORREF kGrpBright = RGB(0xB0, 0x80, 0x20);
constexpr COLORREF kMtxBright = RGB(0x80, 0x40, 0xA0);
// The paint box is one column wider than the cell, so full-canvas counts use this width.
constexpr int kPaintWidth = kWidth + 1;

TEST(BusMasterParameters, TableTakesItsIdsOnly)
{
    BusMasterParameters p;
    // Id 12 is dropped since the table has no case for it. The later lists set apart ids 9, 25 and
    // the name and list ids, and id 7, the double level.
    std::vector<int> ids = IdRange(1, 25);
    ids.erase(std::find(ids.begin(), ids.end(), 12));
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetBusMasterParameter(p, id, cell); },
                         {ids, {9, 17, 18, 19, 20, 22, 23, 25}, {7}});
}

// Written from the cell's parameter table: ids 17-24 are the run the send cell shares.
TEST(BusMasterParameters, IdsReachTheirMembers)
{
    using P = BusMasterParameters;
    // Each row pairs an id with a value no default has and the member it must land in.
    const std::vector<qiro_testkit::IdRow<P>> own = {
        {1, 101, &P::stripIndex},
        {2, 102, &P::bevel},
        {3, 103, &P::offState},
        {4, 104, &P::onKey},
        {5, 105, &P::talkback},
        {6, 106, &P::solo},
        {7, -12.5, &P::level},
        {8, 108, &P::levelImage},
        {9, L"spare 9", &P::spare9},
        {10, 110, &P::busKind},
        {11, 111, &P::showBus},
        {13, 113, &P::keysActive},
        {14, 114, &P::select},
        {15, 115, &P::descriptionCopyMark},
        {16, 116, &P::keyCopyMark},
        {25, L"spare 25", &P::spare25},
    };
    // The shared names-and-images rows start at id 17 and are checked through the base part of the
    // parameters.
    const auto run = qiro_testkit::RunRows<P>(qiro_bus_testing::BusNamesAndImagesRows(), 17,
                                              [](const P& p) -> const qiro::cells::BusNamesAndImagesParameters& {
                                                  return p;
                                              });
    qiro_testkit::ExpectIdsReachTheirMembers(qiro_testkit::Joined(own, run), qiro::cells::SetBusMasterParameter);
}

TEST(BusMasterCell, SwitchPriority)
{
    // Any value other than -1 turns a key on, 0 and 5 included; the first key set wins.
    const struct {
        int on, talkback, solo, select;
        BusSwitch shown;
    } cases[] = {
        {0, 1, 1, 1, BusSwitch::On},      {-1, 1, 1, 1, BusSwitch::TalkbackAssign},
        {-1, 0, 1, 1, BusSwitch::TalkbackAssign}, {-1, -1, 0, 1, BusSwitch::Solo},
        {-1, -1, -1, 5, BusSwitch::Select}, {-1, -1, -1, -1, BusSwitch::None},
    };
    for (const auto& c : cases) {
        BusMasterParameters p;
        p.onKey = c.on;
        p.talkback = c.talkback;
        p.solo = c.solo;
        p.select = c.select;
        EXPECT_EQ(BusSwitchOf(p), c.shown) << c.on << c.talkback << c.solo << c.select;
    }
}

class BusControlTest : public testing::Test {
protected:
    BusControlTest()
    {
        AddCellResources(library);
        library.setColour(L"AUX Bright", kAuxBright);
        library.setColour(L"GRP Bright", kGrpBright);
        library.setColour(L"MTX Bright", kMtxBright);
        cell = std::make_unique<QiroBusControl>(&library);
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroBusControl> cell;
};

// Default kind 0 labels AUX and default off state -1 is inactive, so every pixel, the extra column
// included, is the grey of AUX Bright.
TEST_F(BusControlTest, DefaultsPaintEveryPixelTheGreyOfAuxBright)
{
    EXPECT_EQ(Draw()->count(GreyOf(kAuxBright)), kPaintWidth * kHeight);
}

TEST_F(BusControlTest, KindTableWithColourFill)
{
    // Kind -1 is labelled AUX, so it fills AUX Bright. Kind 7 is unknown and fills grey AUX even
    // though active.
    const struct {
        int kind;
        COLORREF fill;
    } cases[] = {{0, kAuxBright}, {1, kGrpBright}, {2, kMtxBright}, {-1, kAuxBright}, {7, GreyOf(kAuxBright)}};
    for (const auto& c : cases) {
        cell = std::make_unique<QiroBusControl>(&library);
        cell->SetValue(BusMasterCellId::BusOffState, 0);
        cell->SetValue(BusMasterCellId::BusKind, c.kind);
        cell->SetValue(BusMasterCellId::ShowBus, 0);
        cell->SetValue(BusMasterCellId::StripParityAndBevel, 1); // the bevel leaves the middle untouched
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(50, 40), c.fill) << c.kind;
    }
}

TEST_F(BusControlTest, KindTableWithBackgroundImages)
{
    auto& aux = library.addImageList(L"ZEB AUX SEND Background ON Orange", kPaintWidth, kHeight, 1);
    auto& grp = library.addImageList(L"ZEB Bus Group Background", kPaintWidth, kHeight, 1);
    auto& mtx = library.addImageList(L"ZEB Bus Matrix Background", kPaintWidth, kHeight, 1);
    auto& blank = library.addImageList(L"ZEB Background Blank", kPaintWidth, kHeight, 1);
    auto& second = library.addImageList(L"Second", kPaintWidth, kHeight, 1);
    qiro_testkit::RecordingImageList* lists[] = {&aux, &grp, &mtx, &blank, &second};
    const struct {
        int kind, offState;
        int drawn; // index into lists
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {-1, 0, 3}, {0, 1, 3}, {2, -1, 3}, {7, 0, 4}};
    for (const auto& c : cases) {
        for (auto* list : lists) list->clear();
        cell = std::make_unique<QiroBusControl>(&library);
        cell->SetValue(BusMasterCellId::BackgroundImages, 1);
        cell->SetValue(BusMasterCellId::SecondBackgroundList, L"Second");
        cell->SetValue(BusMasterCellId::BusOffState, c.offState);
        cell->SetValue(BusMasterCellId::BusKind, c.kind);
        Draw();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(lists[i]->calls().size(), i == c.drawn ? 1u : 0u) << c.kind << " " << c.offState << " list " << i;
        }
    }
}

TEST_F(BusControlTest, HiddenBusDrawsMarkerOrRaisedBevel)
{
    // The wider paint rectangle: the marker's light top line and the bevel's black right edge.
    cell->SetValue(BusMasterCellId::BusOffState, 0);
    cell->SetValue(BusMasterCellId::ShowBus, 0);
    const auto marker = Draw();
    // The marker, drawn while active, has a light top line and a black bottom line.
    EXPECT_EQ(marker->pixel(50, 0), RGB(0xAB, 0xAB, 0xAB)) << "marker top";
    EXPECT_EQ(marker->pixel(50, kHeight - 1), RGB(0, 0, 0)) << "marker bottom";
    cell->SetValue(BusMasterCellId::StripParityAndBevel, 1);
    const auto bevel = Draw();
    EXPECT_NE(bevel->pixel(kPaintWidth - 1, 40), kAuxBright) << "the bevel's right edge";
    EXPECT_EQ(bevel->pixel(50, 40), kAuxBright);
}

TEST_F(BusControlTest, SilenceLevelShowsMinusInf)
{
    cell->SetValue(BusMasterCellId::BusOffState, 0);
    // -90 dB is expected to show as "-inf"; the ink is compared against a plain AUX Bright ground.
    cell->SetValue(BusMasterCellId::BusLevel, -90.0);
    const auto silence = Draw();
    const RECT valuePlace{4, 16, 54, 32};
    const qiro_testkit::Canvas ground(kPaintWidth, kHeight, kAuxBright);
    qiro_testkit::ExpectTextInk(*silence, ground, valuePlace,
                                ValueTexts(library, valuePlace, qiro::cells::CellValueText{L"-inf", L"", 0}));
    EXPECT_GT(silence->count(kWhite, valuePlace), 0);
}

TEST_F(BusControlTest, ListsFetchedOnCreationAreNotAskedForAgain)
{
    const wchar_t* kept[] = {L"ZEB Bus Group Background",      L"ZEB Bus Matrix Background",
                             L"ZEB AUX SEND Background ON Orange", L"ZEB Background Blank",
                             L"ZEB Bus Aux Button Deselect",   L"ZEB Bus Aux Button Select",
                             L"ZEB Bus Group Button Deselect", L"ZEB Bus Group Button Select",
                             L"ZEB Bus Mtx Button Deselect",   L"ZEB Bus Mtx Button Select"};
    std::vector<qiro_testkit::RecordingImageList*> lists;
    for (const wchar_t* name : kept) lists.push_back(&library.addImageList(name, kPaintWidth, kHeight, 1));
    cell = std::make_unique<QiroBusControl>(&library);
    // Records are cleared after construction, so any ask during the paints below would show up.
    library.clearRecords();
    // Each bus kind, on and off, with its background and its ON buttons.
    cell->SetValue(BusMasterCellId::BackgroundImages, 1);
    // Three kinds, each on and off, with the ON key and button images set, reach all ten
    // prefetched lists.
    for (int kind = 0; kind < 3; ++kind) {
        for (int offState : {0, 1}) {
            cell->SetValue(BusMasterCellId::BusKind, kind);
            cell->SetValue(BusMasterCellId::BusOffState, offState);
            cell->SetValue(BusMasterCellId::OnKey, 1);
            cell->SetValue(BusMasterCellId::ButtonImages, 1);
            Draw();
        }
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_FALSE(lists[i]->calls().empty()) << testing::PrintToString(std::wstring(kept[i]));
        EXPECT_FALSE(library.asked(kept[i])) << testing::PrintToString(std::wstring(kept[i]));
    }
}

} // namespace

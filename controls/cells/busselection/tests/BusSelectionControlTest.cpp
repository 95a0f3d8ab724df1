/*
 * Tests the bus selection cell. First it checks the parameter table: which ids accept which value
 * types and which member each id writes. Then it draws the control against a fake resource library
 * and checks pixels, the use of the lock image lists, and the area of the lock glyph.
 */
#include "BusSelectionCell.h"
#include "QiroBusSelectionControl.h"

#include "qiro/ColourMath.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/IdTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro::cells::BusSelectionCellId;

constexpr COLORREF kAuxIndication = RGB(0xE0, 0x80, 0x10);
constexpr COLORREF kAuxHighlight = RGB(0xF8, 0xD0, 0x90);
constexpr COLORREF kAuxDark = RGB(0x60, 0x30, 0x05);
constexpr COLORREF kPanDark = RGB(0x30, 0x30, 0x34);
// The whole cell, used to locate the lock glyph area.
constexpr RECT kCell{0, 0, kWidth, kHeight};

TEST(BusSelectionParameters, VectorsAndScalarsByTheirIds)
{
    qiro::cells::BusSelectionParameters p;
    // Calls the setter directly, without a control.
    const auto set = [&p](std::int16_t id, const qiro::ValueCell& cell) { return SetBusSelectionParameter(p, id, cell); };
    const std::vector<int> list{1, 0, 1};
    const std::wstring text = L"Ky6";
    // Ids 5 and 6 accept only lists.
    for (std::int16_t id : {5, 6}) {
        EXPECT_TRUE(set(id, qiro::ValueCell(list))) << id;
        EXPECT_FALSE(set(id, qiro::ValueCell(1))) << id;
    }
    EXPECT_EQ(p.assigned, list);
    EXPECT_EQ(p.colourKinds, list);
    // These ids accept only integers.
    for (std::int16_t id : {1, 3, 4, 7, 11, 12, 15, 18}) {
        EXPECT_TRUE(set(id, qiro::ValueCell(1))) << id;
        EXPECT_FALSE(set(id, qiro::ValueCell(text))) << id;
    }
    // These ids accept only text.
    for (std::int16_t id : {2, 8, 9, 10, 13, 14, 16, 17}) {
        EXPECT_TRUE(set(id, qiro::ValueCell(text))) << id;
        EXPECT_FALSE(set(id, qiro::ValueCell(1))) << id;
    }
    // Ids outside 1 to 18 reject every value type.
    for (std::int16_t id : {0, -1, 19, 20, 400}) {
        EXPECT_FALSE(set(id, qiro::ValueCell(1))) << id;
        EXPECT_FALSE(set(id, qiro::ValueCell(list))) << id;
    }
}

// Written from the cell's parameter table.
TEST(BusSelectionParameters, IdsReachTheirMembers)
{
    using P = qiro::cells::BusSelectionParameters;
    // Each row gives an id, a value and the member that value must reach.
    qiro_testkit::ExpectIdsReachTheirMembers<P>(
        {
            {1, 101, &P::stripIndex},
            {2, L"EQ", &P::baseColour},
            {3, 103, &P::enabled},
            {4, 104, &P::lockState},
            {5, std::vector<int>{1, 0, 1}, &P::assigned},
            {6, std::vector<int>{2, 3}, &P::colourKinds},
            {7, 107, &P::lockImage},
            {8, L"BUS", &P::description},
            {9, L"Sub", &P::subDescription},
            {10, L"Ky6", &P::model},
            {11, 111, &P::extraBuses},
            {12, 112, &P::stereoPairs},
            {13, L"Second", &P::backgroundListInactive},
            {14, L"First", &P::backgroundListActive},
            {15, 115, &P::backgroundImages},
            {16, L"Lock Off", &P::lockListUnlocked},
            {17, L"Lock On", &P::lockListLocked},
            {18, 118, &P::lockButton},
        },
        qiro::cells::SetBusSelectionParameter);
}

class BusSelectionControlTest : public testing::Test {
protected:
    // The AUX and PAN Dark colours are set so that painted pixels can be compared with known
    // values.
    BusSelectionControlTest()
    {
        AddCellResources(library);
        library.setColour(L"AUX Indication", kAuxIndication);
        library.setColour(L"AUX Highlight", kAuxHighlight);
        library.setColour(L"AUX Dark", kAuxDark);
        library.setColour(L"PAN Dark", kPanDark);
    }

    // Each call replaces the previous cell. Model Ky6 gives a 32-bus grid. Base colour EQ makes
    // Initialise ask for "EQ Config Lock".
    QiroBusSelectionControl& MakeCell(int lockState, int enabled = 1)
    {
        cell = std::make_unique<QiroBusSelectionControl>(&library);
        EXPECT_TRUE(cell->SetValue(BusSelectionCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(BusSelectionCellId::Active, enabled));
        EXPECT_TRUE(cell->SetValue(BusSelectionCellId::LockState, lockState));
        EXPECT_TRUE(cell->SetValue(BusSelectionCellId::ConsoleModel, L"Ky6"));
        return *cell;
    }

    // Initialise runs here, after the values are set. This matters because it reads baseColour to
    // choose the lock list and fetches the colours that the faces use.
    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroBusSelectionControl> cell;
};

TEST_F(BusSelectionControlTest, OneFacePixelByPixel)
{
    MakeCell(0);
    cell->SetValue(BusSelectionCellId::AssignmentPerBus, std::vector<int>{1});
    // Kind 0 selects the AUX colours.
    cell->SetValue(BusSelectionCellId::ColourKindPerBus, std::vector<int>{0});
    const auto canvas = Draw();
    // Bus 1 lies at (11, 22)-(19, 27); its face is narrowed to x 12-18.
    EXPECT_EQ(canvas->pixel(11, 24), kBlack) << "narrowed on the left";
    EXPECT_EQ(canvas->pixel(19, 24), kBlack) << "narrowed on the right";
    for (int x = 12; x <= 18; ++x) EXPECT_EQ(canvas->pixel(x, 22), kAuxHighlight) << "top " << x;
    for (int y = 22; y <= 26; ++y) EXPECT_EQ(canvas->pixel(12, y), kAuxHighlight) << "left " << y;
    for (int y = 23; y <= 27; ++y) EXPECT_EQ(canvas->pixel(18, y), kAuxDark) << "right " << y;
    // Row 27 is the bottom edge of the box. The fill leaves it out, but the dark Polyline reaches
    // it.
    for (int x = 12; x <= 17; ++x) EXPECT_EQ(canvas->pixel(x, 27), kAuxDark) << "one row below " << x;
    for (int x = 13; x <= 17; ++x) {
        for (int y = 23; y <= 26; ++y) EXPECT_EQ(canvas->pixel(x, y), kAuxIndication) << x << "," << y;
    }
    // Bus 2 has no entry: not assigned.
    EXPECT_EQ(canvas->pixel(25, 24), kPanDark);
    EXPECT_EQ(canvas->pixel(8, 45), kBlack) << "the grid area";
}

TEST_F(BusSelectionControlTest, NoLockStateDrawsNoGridAndNoLock)
{
    MakeCell(-1);
    cell->SetValue(BusSelectionCellId::AssignmentPerBus, std::vector<int>(32, 1));
    cell->SetValue(BusSelectionCellId::ColourKindPerBus, std::vector<int>(32, 0));
    const auto canvas = Draw();
    // Not one black pixel appears, which shows the grid was never filled.
    EXPECT_EQ(canvas->count(kBlack), 0);
    EXPECT_EQ(canvas->count(kAuxIndication), 0);
    EXPECT_EQ(canvas->count(kIndication, LockGlyphRect(kCell)), 0);
}

TEST_F(BusSelectionControlTest, LockElementPriority)
{
    // The fake lists record each draw call, so the cases can count which list was used.
    auto& off = library.addImageList(L"Lock Off", 20, 12, 1);
    auto& on = library.addImageList(L"Lock On", 20, 12, 1);
    auto& image = library.addImageList(L"EQ Config Lock", 20, 8, 1);
    const struct {
        int lockState, lockImage, lockButton, enabled;
        std::size_t imageCalls, onCalls, offCalls;
        bool glyph;
    } cases[] = {
        {1, 1, 1, 1, 1, 0, 0, false}, {1, 0, 1, 1, 0, 1, 0, false}, {0, 0, 1, 1, 0, 0, 1, false},
        {1, 0, 0, 1, 0, 0, 0, true},  {1, 0, 0, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        off.clear();
        on.clear();
        image.clear();
        MakeCell(c.lockState, c.enabled);
        cell->SetValue(BusSelectionCellId::LockImage, c.lockImage);
        cell->SetValue(BusSelectionCellId::LockButton, c.lockButton);
        cell->SetValue(BusSelectionCellId::LockButtonListUnlocked, L"Lock Off");
        cell->SetValue(BusSelectionCellId::LockButtonListLocked, L"Lock On");
        const auto canvas = Draw();
        const auto what = testing::Message() << c.lockState << c.lockImage << c.lockButton << c.enabled;
        EXPECT_EQ(image.calls().size(), c.imageCalls) << what;
        EXPECT_EQ(on.calls().size(), c.onCalls) << what;
        EXPECT_EQ(off.calls().size(), c.offCalls) << what;
        // A disabled cell greys the glyph.
        const COLORREF glyphColour = c.enabled == 1 ? kIndication : GreyOf(kIndication);
        EXPECT_EQ(canvas->count(glyphColour, LockGlyphRect(kCell)) > 0, c.glyph) << what;
    }
    // The glyph is wide when locked.
    MakeCell(1);
    const int wide = Draw()->count(kIndication, LockGlyphRect(kCell));
    MakeCell(0);
    const int narrow = Draw()->count(kIndication, LockGlyphRect(kCell));
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
}

} // namespace

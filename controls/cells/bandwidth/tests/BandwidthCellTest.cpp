/*
 * Tests the bandwidth cell at two levels. The first is the parameter table alone, through
 * SetBandwidthParameter. The second is the drawn control, through a fixture that builds a
 * QiroQuellBwOctControl over a fake resource library, sets its parameters, calls Initialise and
 * draws it. Each table-driven test makes a fresh cell for every case, so no parameter carries over
 * from an earlier case.
 */
#include "BandwidthCellControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_knob_testing/KnobRunIdTables.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::Joined;
using qiro::cells::BandwidthCellId;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::BandwidthCellParameters;
using qiro::cells::CellValueText;

// The area where ExpectValueInk looks for the value's ink, 45 x 14 pixels.
constexpr RECT kValueBox{52, 5, 97, 19};

TEST(BandwidthCellParameters, TableTakesIdsOneToTwentySeven)
{
    BandwidthCellParameters p;
    // The groups are ids 1 to 27, the text ids, and the one double id, 7. Ids 9, 10, 12-15, 17,
    // 18, 25 and 26 are the text ids in the next test's rows.
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetBandwidthParameter(p, id, cell); },
        {IdRange(1, 27), {3, 4, 9, 10, 12, 13, 14, 15, 17, 18, 25, 26}, {7}});
}

TEST(BandwidthCellParameters, EachIdReachesItsOwnMember)
{
    using P = BandwidthCellParameters;
    // Each row carries a value unique to its id, mostly 200 plus the id, so a value landing in the
    // wrong member is caught. Rows 25 and 26 pin the inactive background list to 25 and the active
    // one to 26.
    const auto rows = Joined(KnobHeadIdRows<P>(), {
        {5, 205, &P::spare5},
        {7, 0.75, &P::value},
        {8, 208, &P::statusImage},
        {9, L"status list active", &P::statusListActive},
        {10, L"status list inactive", &P::statusListInactive},
        {11, 211, &P::alternateImage},
        {12, L"alternate list active", &P::alternateListActive},
        {13, L"alternate list inactive", &P::alternateListInactive},
        {14, L"description", &P::description},
        {15, L"sub-description", &P::subDescription},
        {16, 216, &P::switchState},
        {17, L"switch off", &P::switchOffLabel},
        {18, L"switch on", &P::switchOnLabel},
        {19, 219, &P::keyActive},
        {20, 220, &P::decimals},
        {21, 221, &P::descriptionCopyMark},
        {22, 222, &P::keyCopyMark},
        {23, 223, &P::descriptionIsolationMark},
        {24, 224, &P::switchAsImage},
        {25, L"background list inactive", &P::backgroundListInactive},
        {26, L"background list active", &P::backgroundListActive},
        {27, 227, &P::backgroundImages},
    });
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetBandwidthParameter);
}

class BandwidthControlTest : public testing::Test {
protected:
    // Every test starts with the cell resources already in its own fake library.
    BandwidthControlTest() { AddCellResources(library); }

    // Replaces any earlier cell. The three SetValue calls must succeed, setting base colour "EQ",
    // background suffix "Mid" and the enabled flag.
    BandwidthCellControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroQuellBwOctControl>(&library);
        EXPECT_TRUE(cell->SetValue(BandwidthCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(cell->SetValue(BandwidthCellId::BackgroundSuffix, L"Mid"));
        EXPECT_TRUE(cell->SetValue(BandwidthCellId::Enabled, enabled));
        return *cell;
    }

    // A new cell for the shared checks, as MakeCell makes it.
    CellMaker Maker()
    {
        return [this](int enabled) -> std::unique_ptr<ControlImpl> {
            MakeCell(enabled);
            // The cell is moved out, so the fixture's pointer is null afterwards and the shared
            // check owns each cell it gets.
            return std::move(cell);
        };
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<BandwidthCellControl> cell;
};

TEST_F(BandwidthControlTest, FixedValueFourWideRightAligned)
{
    const double inf = std::numeric_limits<double>::infinity();
    // " 0.5" is padded to four characters and "12.25" runs past four. With alternate 0 the value
    // still shows. Alternate 1, both infinities and NaN draw no value ink.
    const struct {
        double value;
        int decimals;
        int alternate;
        const wchar_t* text; // null: nothing drawn
    } cases[] = {
        {0.5, 1, -1, L" 0.5"},
        {0.5, 2, -1, L"0.50"},
        {12.25, 2, -1, L"12.25"},
        {-1.5, 1, 0, L"-1.5"},
        {0.5, 1, 1, nullptr},
        {inf, 1, -1, nullptr},
        {-inf, 1, -1, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 1, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals << " alternate " << c.alternate);
        MakeCell();
        cell->SetValue(BandwidthCellId::Value, c.value);
        cell->SetValue(BandwidthCellId::Decimals, c.decimals);
        cell->SetValue(BandwidthCellId::AlternateImageFlag, c.alternate);
        cell->Initialise(kWidth, kHeight);
        std::optional<CellValueText> value;
        if (c.text != nullptr) value = CellValueText{c.text, L"", 1};
        ExpectValueInk(*DrawCell(*cell), library, kBackground, kValueBox, value);
    }
}

TEST_F(BandwidthControlTest, AlternateImageReplacesTheStatusImage)
{
    auto& status = library.addImageList(L"Status", 20, 20, 4);
    auto& statusGrey = library.addImageList(L"Status Grey", 20, 20, 4);
    auto& alternate = library.addImageList(L"Alternate", 20, 20, 2);
    auto& alternateGrey = library.addImageList(L"Alternate Grey", 20, 20, 2);
    const struct {
        int statusIndex, alternateFlag, enabled;
        qiro_testkit::RecordingImageList* used; // null: no image
        int index;
    } cases[] = {
        {3, 1, 1, &alternate, 1},   {3, 1, 0, &alternateGrey, 1}, {-1, 1, 1, nullptr, 0},
        {3, 0, 1, &status, 3},      {3, 2, -1, &status, 3},       {2, -1, 0, &statusGrey, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.statusIndex << " " << c.alternateFlag << " " << c.enabled);
        MakeCell(c.enabled);
        cell->SetValue(BandwidthCellId::Value, 0.5);
        cell->SetValue(BandwidthCellId::StatusImageIndex, c.statusIndex);
        cell->SetValue(BandwidthCellId::AlternateImageFlag, c.alternateFlag);
        cell->SetValue(BandwidthCellId::StatusImageListActive, L"Status");
        cell->SetValue(BandwidthCellId::StatusImageListInactive, L"Status Grey");
        cell->SetValue(BandwidthCellId::AlternateImageListActive, L"Alternate");
        cell->SetValue(BandwidthCellId::AlternateImageListInactive, L"Alternate Grey");
        cell->Initialise(kWidth, kHeight);
        // Clears the calls recorded during setup, so only this draw's calls are checked.
        for (auto* list : {&status, &statusGrey, &alternate, &alternateGrey}) list->clear();
        const auto canvas = DrawCell(*cell);
        for (auto* list : {&status, &statusGrey, &alternate, &alternateGrey}) {
            if (list != c.used) {
                EXPECT_TRUE(list->calls().empty());
                continue;
            }
            // Exactly one draw goes into the chosen list, at (7, 20). Every other list must stay
            // untouched.
            ASSERT_EQ(list->calls().size(), 1u);
            EXPECT_EQ(list->calls()[0].index, c.index);
            EXPECT_EQ(list->calls()[0].at.x, 7);
            EXPECT_EQ(list->calls()[0].at.y, 20);
        }
        // The status image is painted with a black area, so black pixels appear exactly when an
        // image is drawn.
        EXPECT_EQ(canvas->count(kBlack) > 0, c.used != nullptr);
    }
}

TEST_F(BandwidthControlTest, SwitchAndKey)
{
    ExpectSwitchWheneverThereIsAState(library, Maker(),
                                      {BandwidthCellId::SwitchState, BandwidthCellId::SwitchAsImage,
                                       BandwidthCellId::SwitchOnLabel, BandwidthCellId::SwitchOffLabel});
    MakeCell();
    cell->SetValue(BandwidthCellId::SwitchState, 0);
    cell->SetValue(BandwidthCellId::KeyCopyMark, 1);
    cell->SetValue(BandwidthCellId::SwitchOffLabel, L"OFF");
    cell->Initialise(kWidth, kHeight);
    // With switch state 0 and a key copy mark, the pixel at (6, 66) must be yellow.
    EXPECT_EQ(DrawCell(*cell)->pixel(6, 66), kYellow);
}

TEST_F(BandwidthControlTest, DescriptionMarks)
{
    // Both marks are tested on a disabled cell. The copy mark paints yellow and the isolation mark
    // kIsolation; more than 5 pixels of that colour are required.
    for (int mark : {BandwidthCellId::DescriptionCopyMark, BandwidthCellId::DescriptionIsolationMark}) {
        MakeCell(0);
        cell->SetValue(BandwidthCellId::Description, L"BW");
        cell->SetValue(mark, 1);
        cell->Initialise(kWidth, kHeight);
        const COLORREF markColour = mark == BandwidthCellId::DescriptionCopyMark ? kYellow : kIsolation;
        EXPECT_GT(DrawCell(*cell)->count(markColour), 5) << mark;
    }
}

} // namespace

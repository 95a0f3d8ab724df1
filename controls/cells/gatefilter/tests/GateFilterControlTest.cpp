/*
 * Tests the gate filter cell at two levels. The pure tests check the id table, the id-to-member
 * mapping and the parity rule for the background name. The fixture tests draw a cell built from a
 * fake resource library with fixed FILTER and DYN colours and two recording status lists, then
 * probe pixels and recorded image calls. The last test loads the built library and creates the
 * cell through it.
 */
#include "QiroGateLPFControl.h"

#include "qiro/ColourMath.h"
#include "qiro_knob_testing/KnobCellTesting.h"
#include "qiro_testkit/IdTable.h"
#include "qiro_testkit/ParameterTable.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace qiro_knob_testing;
using qiro_testkit::ExpectIdsReachTheirMembers;
using qiro_testkit::IdRow;
using qiro::cells::GateFilterCellId;
using qiro_testkit::ExpectParameterTable;
using qiro_testkit::IdRange;
using qiro::cells::GateFilterCellParameters;

constexpr COLORREF kFilterBright = RGB(0x60, 0x70, 0x20);
constexpr COLORREF kFilterDark = RGB(0x30, 0x38, 0x10);
constexpr COLORREF kFilterIndication = RGB(0xC0, 0xE0, 0x40);
constexpr COLORREF kDynDark = RGB(0x50, 0x10, 0x40);
constexpr COLORREF kDynBright = RGB(0xC0, 0x40, 0xA0);
constexpr COLORREF kDynIndication = RGB(0xF0, 0x80, 0xE0);

TEST(GateFilterCellParameters, TableTakesIdsOneToFourteen)
{
    GateFilterCellParameters p;
    // The other two lists are the ids that the next test feeds strings (9, 10, 12, 13) and the one
    // it feeds a double (4).
    ExpectParameterTable(
        [&](std::int16_t id, const qiro::ValueCell& cell) { return SetGateFilterParameter(p, id, cell); },
        {IdRange(1, 14), {9, 10, 12, 13}, {4}});
}

TEST(GateFilterCellParameters, EachIdReachesItsOwnMember)
{
    using P = GateFilterCellParameters;
    // Ids 12 and 13 map to the inactive and active lists in that order, the reverse of their
    // names' order in the enum.
    const std::vector<IdRow<P>> rows{
        {1, 201, &P::stripIndex},
        {2, 202, &P::useStripParity},
        {3, 203, &P::enabled},
        {4, 1500.5, &P::cutOff},
        {5, 205, &P::statusImage},
        {6, 206, &P::switchState},
        {7, 207, &P::copyMark},
        {8, 208, &P::descriptionIsolationMark},
        {9, L"switch off", &P::switchOffList},
        {10, L"switch on", &P::switchOnList},
        {11, 211, &P::switchAsImage},
        {12, L"background list inactive", &P::backgroundListInactive},
        {13, L"background list active", &P::backgroundListActive},
        {14, 214, &P::backgroundImages},
    };
    ExpectIdsReachTheirMembers(rows, qiro::cells::SetGateFilterParameter);
}

TEST(GateFilterCellParameters, BackgroundFollowsTheParityOnlyForOne)
{
    // -1 counts as the strip of no index and so as even, while -3 % 2 is -1 in C++, which is not
    // 0, so -3 is odd; only a parity flag of exactly 1 lets an odd strip pick "Dark".
    const struct {
        int useParity, strip;
        const wchar_t* name;
    } cases[] = {
        {0, -3, L"FILTER Bright"}, {0, -1, L"FILTER Bright"}, {0, 0, L"FILTER Bright"}, {0, 1, L"FILTER Bright"},
        {1, -3, L"FILTER Dark"},   {1, -1, L"FILTER Bright"}, {1, 0, L"FILTER Bright"}, {1, 1, L"FILTER Dark"},
        {2, -3, L"FILTER Bright"}, {2, -1, L"FILTER Bright"}, {2, 0, L"FILTER Bright"}, {2, 1, L"FILTER Bright"},
    };
    for (const auto& c : cases) {
        GateFilterCellParameters p;
        p.useStripParity = c.useParity;
        p.stripIndex = c.strip;
        EXPECT_EQ(GateFilterBackgroundName(p), c.name) << c.useParity << " " << c.strip;
    }
}

class GateFilterControlTest : public testing::Test {
protected:
    GateFilterControlTest()
    {
        AddCellResources(library);
        library.setColour(L"FILTER Bright", kFilterBright);
        library.setColour(L"FILTER Dark", kFilterDark);
        library.setColour(L"FILTER Indication", kFilterIndication);
        library.setColour(L"DYN Dark", kDynDark);
        library.setColour(L"DYN Bright", kDynBright);
        library.setColour(L"DYN Indication", kDynIndication);
        status = &library.addImageList(L"Hicut Frequency", 20, 20, 8);
        statusGrey = &library.addImageList(L"Hicut Frequency Grey", 20, 20, 8);
    }

    // Each call replaces the cell, so every case starts from defaults; enabled defaults to 1 so
    // that PaintActive holds and colours are not greyed.
    QiroGateLPFControl& MakeCell(int enabled = 1)
    {
        cell = std::make_unique<QiroGateLPFControl>(&library);
        EXPECT_TRUE(cell->SetValue(GateFilterCellId::Enabled, enabled));
        return *cell;
    }

    qiro_testkit::FakeResourceLibrary library;
    qiro_testkit::RecordingImageList* status = nullptr;
    qiro_testkit::RecordingImageList* statusGrey = nullptr;
    std::unique_ptr<QiroGateLPFControl> cell;
};

TEST_F(GateFilterControlTest, InitialiseAsksForTheBackgroundByIdTwoAndTheStrip)
{
    for (int useParity : {0, 1, 2}) {
        for (int strip : {-3, -1, 0, 1}) {
            MakeCell();
            cell->SetValue(GateFilterCellId::UseStripParity, useParity);
            cell->SetValue(GateFilterCellId::StripIndex, strip);
            library.clearRecords();
            cell->Initialise(kWidth, kHeight);
            // Mirrors the parity table above: dark only for flag 1 with an odd strip (-3 or 1).
            const bool dark = useParity == 1 && (strip == -3 || strip == 1);
            ASSERT_FALSE(library.colourNames().empty());
            EXPECT_EQ(library.colourNames().front(), dark ? L"FILTER Dark" : L"FILTER Bright") << useParity << strip;
            // (95, 40) lies on plain background, away from the description, value and key.
            EXPECT_EQ(DrawCell(*cell)->pixel(95, 40), dark ? kFilterDark : kFilterBright);
        }
    }
}

// The key face is probed at (40, 65), right of its "EXTKey" label.
TEST_F(GateFilterControlTest, DisabledGreysDescriptionAndStatusListButNotTheKey)
{
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        MakeCell(enabled);
        cell->SetValue(GateFilterCellId::StatusImageIndex, 3);
        cell->SetValue(GateFilterCellId::SwitchState, 0);
        cell->Initialise(kWidth, kHeight);
        status->clear();
        statusGrey->clear();
        const auto canvas = DrawCell(*cell);
        // Enabled 0 fails LabelActive, so the description turns grey and the grey status list
        // replaces the normal one; the background greys too, because PaintActive needs exactly 1.
        EXPECT_GT(canvas->count(enabled == 1 ? kFilterIndication : GreyOf(kFilterIndication), RECT{0, 0, 50, 16}), 5);
        const auto& used = enabled == 1 ? *status : *statusGrey;
        ASSERT_EQ(used.calls().size(), 1u);
        EXPECT_EQ(used.calls()[0].index, 3);
        // The status image sits at kKnobStatusImageAt, (7, 20).
        EXPECT_EQ(used.calls()[0].at.x, 7);
        EXPECT_EQ(used.calls()[0].at.y, 20);
        EXPECT_TRUE((enabled == 1 ? *statusGrey : *status).calls().empty());
        // The key ignores enabled because keyActive is fixed at 1; state 0 is off, so its face
        // shows DYN Bright rather than the indication colour.
        EXPECT_EQ(canvas->pixel(40, 65), kDynBright);
        EXPECT_EQ(canvas->pixel(95, 40), enabled == 1 ? kFilterBright : GreyOf(kFilterBright));
    }
}

TEST_F(GateFilterControlTest, KeyBandIsDarkOverABackgroundImage)
{
    auto& back = library.addImageList(L"Back", kWidth + 1, kHeight, 1);
    for (int images : {0, 1}) {
        SCOPED_TRACE(images);
        MakeCell();
        cell->SetValue(GateFilterCellId::BackgroundImages, images);
        cell->SetValue(GateFilterCellId::BackgroundListActive, L"Back");
        cell->SetValue(GateFilterCellId::BackgroundListInactive, L"Back");
        cell->SetValue(GateFilterCellId::SwitchState, 1);
        cell->Initialise(kWidth, kHeight);
        back.clear();
        const auto canvas = DrawCell(*cell);
        // With images on, the background is frame 0 of the list; with them off it is the FILTER
        // Bright fill.
        const COLORREF background = images == 1 ? back.FrameColour(0) : kFilterBright;
        EXPECT_EQ(back.calls().size(), images == 1 ? 1u : 0u);
        // Row 61 is the last background row; the band covers the bottom kKeyBandHeight (20) rows,
        // so it begins at row 62 and is painted over the image too.
        EXPECT_EQ(canvas->pixel(95, 61), background);
        for (int y : {62, 70, 81}) {
            EXPECT_EQ(canvas->pixel(95, y), kDynDark) << y;
            EXPECT_EQ(canvas->pixel(0, y), kDynDark) << y;
            // Column 100 shows the band reaching the extra column that CellPaintBox adds past the
            // width.
            EXPECT_EQ(canvas->pixel(100, y), kDynDark) << y;
        }
        // State 1 is on, and an on key face uses the DYN indication colour.
        EXPECT_EQ(canvas->pixel(40, 65), kDynIndication);
    }
}

TEST_F(GateFilterControlTest, NoBandWithoutASwitchOrInImageMode)
{
    auto& on = library.addImageList(L"Ext On", 30, 12, 1);
    auto& off = library.addImageList(L"Ext Off", 30, 12, 1);
    for (int state : {-1, 0, 1}) {
        MakeCell();
        cell->SetValue(GateFilterCellId::SwitchState, state);
        cell->SetValue(GateFilterCellId::SwitchAsImage, 1);
        cell->SetValue(GateFilterCellId::SwitchOnImageList, L"Ext On");
        cell->SetValue(GateFilterCellId::SwitchOffImageList, L"Ext Off");
        cell->Initialise(kWidth, kHeight);
        on.clear();
        off.clear();
        const auto canvas = DrawCell(*cell);
        // In image mode the band is never filled, whatever the state.
        EXPECT_EQ(canvas->count(kDynDark), 0) << state;
        // State -1 shows no switch; 1 draws from the on list, 0 from the off list, each at
        // kSwitchImageAt (3, 67).
        EXPECT_EQ(on.calls().size(), state == 1 ? 1u : 0u) << state;
        EXPECT_EQ(off.calls().size(), state == 0 ? 1u : 0u) << state;
        for (const auto* list : {&on, &off}) {
            for (const auto& call : list->calls()) {
                EXPECT_EQ(call.at.x, 3);
                EXPECT_EQ(call.at.y, 67);
            }
        }
    }
}

TEST_F(GateFilterControlTest, CopyMarkMarksDescriptionAndKey)
{
    MakeCell();
    cell->SetValue(GateFilterCellId::SwitchState, 0);
    cell->SetValue(GateFilterCellId::CopyMark, 1);
    cell->Initialise(kWidth, kHeight);
    const auto canvas = DrawCell(*cell);
    // A copy mark marks both the key and the description, the latter on a black band, hence the
    // black pixel at (2, 5).
    EXPECT_EQ(canvas->pixel(40, 65), kYellow);
    EXPECT_GT(canvas->count(kYellow, RECT{0, 0, 50, 16}), 5);
    EXPECT_EQ(canvas->pixel(2, 5), RGB(0, 0, 0));

    MakeCell();
    cell->SetValue(GateFilterCellId::SwitchState, 0);
    cell->SetValue(GateFilterCellId::DescriptionIsolationMark, 1);
    cell->Initialise(kWidth, kHeight);
    const auto isolated = DrawCell(*cell);
    EXPECT_GT(isolated->count(kIsolation, RECT{0, 0, 50, 16}), 5);
    // The isolation mark marks only the description; the key keeps its unmarked face.
    EXPECT_EQ(isolated->pixel(40, 65), kDynBright);
}

TEST_F(GateFilterControlTest, CutOffFrequency)
{
    const struct {
        double hz;
        bool drawn;
    } cases[] = {{999.9, true}, {12345, true}, {std::numeric_limits<double>::infinity(), false},
                 {std::numeric_limits<double>::quiet_NaN(), false}, {-std::numeric_limits<double>::infinity(), false}};
    for (const auto& c : cases) {
        MakeCell();
        cell->SetValue(GateFilterCellId::CutOffFrequencyInHz, c.hz);
        cell->Initialise(kWidth, kHeight);
        const auto canvas = DrawCell(*cell);
        EXPECT_EQ(canvas->count(kWhite, RECT{52, 5, 98, 19}) > 5, c.drawn) << c.hz;
        // The value stays in its top-right box: no white may appear in the knob area below row 20.
        EXPECT_EQ(canvas->count(kWhite, RECT{0, 20, 101, 82}), 0) << c.hz;
    }
}

TEST(GateFilterControlLibrary, CreateControlMakesTheCell)
{
    qiro_testkit::FakeResourceLibrary library;
    // Only the dark name is given a colour, so the probe can tell it apart from a bright
    // background.
    library.setColour(L"FILTER Dark", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(L"QiroGateLPFControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValues({GateFilterCellId::StripIndex, GateFilterCellId::UseStripParity,
                                    GateFilterCellId::Enabled}, std::vector<int>{3, 1, 1}));
    // Id 15 lies outside the table and is refused.
    EXPECT_FALSE(control->SetValue(15, 1));
    control->Initialise(100, 82);
    // The canvas is one column wider than the cell and prefilled with a colour the cell does not
    // use, so the probe at column 100 shows that the cell painted its extra column.
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace

// Both bridge libraries: CreateControl makes a control that draws, with its parameter table.

#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BridgeControlLibraries, CreateControlMakesEachBridge)
{
    for (const wchar_t* dll : {L"Qiro8MeterControl.dll", L"QiroMixMeterControlKyx000.dll"}) {
        // Index 4 of the name is '8' only for the eight-meter library, and this labels the trace.
        SCOPED_TRACE(testing::Message() << (dll[4] == '8' ? "eight meters" : "mix meter"));
        qiro_testkit::FakeResourceLibrary library;
        // These are the known colours for the pixel checks below.
        library.setColour(L"Grey 70", RGB(70, 70, 70));
        library.setColour(L"EQ Indication", RGB(240, 160, 30));
        qiro_testkit::LoadedControl control(dll, &library);
        ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
        // Id 3 = 1 picks the full layout for the mix meter, id 100 = 2 is slot 0's left gain
        // reduction, and id 80 = 1 is its left overload.
        EXPECT_TRUE(control->SetValues({3, 100, 80}, std::vector<int>{1, 2, 1}));
        // Id 5 is in neither table.
        EXPECT_FALSE(control->SetValue(5, 1));
        // Initialise runs after the values, so the mix meter's layout choice sees id 3.
        control->Initialise(150, 150);
        qiro_testkit::Canvas canvas(150, 150, RGB(255, 0, 255));
        control->Draw(canvas.dc(), 150, 150, false);
        EXPECT_EQ(canvas.pixel(15, 73), RGB(70, 70, 70));
        // Both full layouts put the gain-reduction strips at row 84, so row 87 falls in slot 0's
        // strip.
        EXPECT_EQ(canvas.pixel(15, 87), RGB(240, 160, 30)) << "second gain-reduction segment";
        // Slot 0's overload cell covers rows 11-15 for the eight-meter bridge and 12-16 for the
        // mix meter; row 14 lies in both.
        EXPECT_EQ(canvas.pixel(15, 14), RGB(240, 160, 30)) << "overload cell";
    }
}

// The eight-meter bridge's table; the mix meter's adds id 4 (its stereo display, while id 3
// becomes the layout). Every id but the label (2) takes an int.
TEST(BridgeControlLibraries, EachTakesExactlyTheIdsAndKindsOfItsTable)
{
    // The eleven groups of eight slots each, as inclusive ranges.
    const std::vector<int> groups = qiro_testkit::IdRanges({{10, 17}, {20, 27}, {30, 37}, {40, 47}, {50, 57}, {60, 67},
                                                            {70, 77}, {80, 87}, {90, 97}, {100, 107}, {110, 117}});
    const struct {
        const wchar_t* dll;
        std::vector<int> options;
    } libraries[] = {{L"Qiro8MeterControl.dll", {1, 2, 3}}, {L"QiroMixMeterControlKyx000.dll", {1, 2, 3, 4}}};
    for (const auto& library : libraries) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(library.dll)));
        qiro_testkit::FakeResourceLibrary resources;
        qiro_testkit::LoadedControl control(library.dll, &resources);
        ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
        std::vector<int> accepted = library.options;
        accepted.insert(accepted.end(), groups.begin(), groups.end());
        // Compares the control's accepted ids with this list, with id 2 taking a string.
        qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control.get()),
                                           {.accepted = accepted, .stringIds = {2}});
    }
}

} // namespace

/*
 * Loads the built QiroLevelControl.dll and checks the cell its CreateControl makes. The cell takes
 * a base colour and the strip, parity and enabled ids, refuses ids 0 and 39, and paints its
 * background colour.
 */
#include "LevelCell.h"
#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qiro::cells::LevelCellId;

TEST(LevelControlLibrary, CreateControlMakesALevelCell)
{
    qiro_testkit::FakeResourceLibrary library;
    // The strip index is set to 3 below. Odd strips use the Dark colour, as the strip parity test
    // pins down, so "DYN Dark" is the background expected at the right edge.
    library.setColour(L"DYN Dark", RGB(0, 80, 160));
    // Found in the program folder through the test run's search path.
    qiro_testkit::LoadedControl control(L"QiroLevelControl.dll", &library);
    // GetLastError is printed to show why the load failed.
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    EXPECT_TRUE(control->SetValue(LevelCellId::BaseColourName, L"DYN"));
    EXPECT_TRUE(control->SetValues({LevelCellId::StripIndex, LevelCellId::UseStripParity, LevelCellId::Enabled},
                                   std::vector<int>{3, 1, 1}));
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(39, 1));
    control->Initialise(100, 82);
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    // x 100 is the canvas's last column; the canvas is one column wider than the cell.
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
}

} // namespace

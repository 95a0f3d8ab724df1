/*
 * Loads the control's DLL through the test kit and checks three things. The created control
 * accepts a range and band parameter set, refuses an id outside its table, and paints the grid and
 * curve where expected.
 */
#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EQCurveControlLibrary, CreateControlMakesAnEQCurve)
{
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"Grey 90", RGB(90, 90, 90));
    // Found in the program folder through the test run's search path.
    qiro_testkit::LoadedControl control(L"QiroEQCurveControl.dll", &library);
    ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
    // Ids 12 and 18 set the span to 100 Hz-10 kHz, and 51, 61 and 71 make band 1 a 1 kHz bell of Q
    // 1 and 6 dB.
    EXPECT_TRUE(control->SetValues({12, 18, 51, 61, 71}, std::vector<double>{100, 10000, 1000, 1, 6}));
    // Id 15 lies between StrokePitch 14 and HighShelf 16 and matches no member.
    EXPECT_FALSE(control->SetValue(15, 1));
    control->Initialise(300, 216);
    qiro_testkit::Canvas canvas(300, 216, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 300, 216, false);
    // At height 216, row 57 is the upper grid line.
    EXPECT_EQ(canvas.pixel(100, 57), RGB(90, 90, 90));
    // 6 dB of the default 15 dB range over 100 rows is 40 rows above row 108, so the unflagged
    // bell's tip is row 68 in Grey 85.
    EXPECT_EQ(canvas.pixel(150, 68), library.GetColor(L"Grey 85"));
}

} // namespace

/*
 * Loads each of the two frequency control libraries with a fake resource library holding an "EQ
 * Dark" colour, sets the base colour name and three integers by id, checks that ids 0 and 25 are
 * refused, then paints and checks one pixel.
 */
#include "FrequencyCell.h"
#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qiro::cells::FrequencyCellId;

TEST(FrequencyControlLibraries, CreateControlMakesAFrequencyCell)
{
    for (const wchar_t* dll : {L"QiroFrequencyControl.dll", L"QiroQuellFrequencyControl.dll"}) {
        qiro_testkit::FakeResourceLibrary library;
        library.setColour(L"EQ Dark", RGB(0, 80, 160));
        qiro_testkit::LoadedControl control(dll, &library);
        ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
        EXPECT_TRUE(control->SetValue(FrequencyCellId::BaseColourName, L"EQ"));
        EXPECT_TRUE(control->SetValues({FrequencyCellId::StripIndex, FrequencyCellId::UseStripParity,
                                        FrequencyCellId::Enabled}, std::vector<int>{3, 1, 1}));
        EXPECT_FALSE(control->SetValue(0, 1));
        EXPECT_FALSE(control->SetValue(25, 1));
        control->Initialise(100, 82);
        // One column wider than the 100 px drawn; column 100 must still show the "EQ Dark" colour.
        qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
        control->Draw(canvas.dc(), 100, 82, false);
        EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
    }
}

} // namespace

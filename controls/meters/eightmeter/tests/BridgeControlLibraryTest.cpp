// Both bridge libraries: CreateControl makes a control that draws.

#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

namespace {

TEST(BridgeControlLibraries, CreateControlMakesEachBridge)
{
    for (const wchar_t* dll : {L"Qiro8MeterControl.dll", L"QiroMixMeterControlKyx000.dll"}) {
        SCOPED_TRACE(testing::Message() << (dll[4] == '8' ? "eight meters" : "mix meter"));
        qiro_testkit::FakeResourceLibrary library;
        library.setColour(L"Grey 70", RGB(70, 70, 70));
        library.setColour(L"EQ Indication", RGB(240, 160, 30));
        qiro_testkit::LoadedControl control(dll, &library);
        ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
        EXPECT_TRUE(control->SetValues({3, 100, 80}, std::vector<int>{1, 2, 1}));
        EXPECT_FALSE(control->SetValue(5, 1));
        control->Initialise(150, 150);
        qiro_testkit::Canvas canvas(150, 150, RGB(255, 0, 255));
        control->Draw(canvas.dc(), 150, 150, false);
        EXPECT_EQ(canvas.pixel(15, 73), RGB(70, 70, 70));
        EXPECT_EQ(canvas.pixel(15, 87), RGB(240, 160, 30)) << "second gain-reduction segment";
        EXPECT_EQ(canvas.pixel(15, 14), RGB(240, 160, 30)) << "overload cell";
    }
}

} // namespace

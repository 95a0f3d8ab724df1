#include "qiro/Control.h"
#include "qiro/Gdi.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LevelControlLibrary, CreateControlMakesALevelCell)
{
    // Found in the program folder through the test run's search path.
    const qiro::Module module(L"QiroLevelControl.dll");
    ASSERT_TRUE(module) << "LoadLibrary error " << GetLastError();
    const auto create = module.function<CreateControlFunction>("CreateControl");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(reinterpret_cast<CreateControlFunction>(GetProcAddress(module.get(), MAKEINTRESOURCEA(1))), create);

    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"DYN Dark", RGB(0, 80, 160));
    qiro::Control* control = create(&library);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->SetValue(3, L"DYN"));
    EXPECT_TRUE(control->SetValues({1, 2, 6}, std::vector<int>{3, 1, 1}));
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(39, 1));
    control->Initialise(100, 82);
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    EXPECT_EQ(canvas.pixel(100, 40), RGB(0, 80, 160));
    control->Destroy();
}

} // namespace

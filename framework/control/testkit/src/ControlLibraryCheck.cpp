#include "qiro_testkit/ControlLibraryCheck.h"

#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

namespace qiro_testkit {

void ExpectCreateControlIsExportOneAndMakesAControl(const std::wstring& libraryPath)
{
    FakeResourceLibrary library;
    LoadedControl control(libraryPath, &library);
    ASSERT_NE(control.module(), nullptr) << "LoadLibrary error " << GetLastError();
    ASSERT_NE(control.createControl(), nullptr) << "no export named CreateControl";
    EXPECT_EQ(reinterpret_cast<CreateControlFunction>(GetProcAddress(control.module(), MAKEINTRESOURCEA(1))),
              control.createControl());
    EXPECT_EQ(GetProcAddress(control.module(), MAKEINTRESOURCEA(2)), nullptr) << "a second export";
    ASSERT_TRUE(control) << "CreateControl gave no control";
    // A fresh control, given nothing but its size, paints at least part of its area.
    constexpr int kWidth = 100;
    constexpr int kHeight = 82;
    control->Initialise(kWidth, kHeight);
    const auto canvas = DrawOnCanvas(*control.get(), kWidth, kHeight);
    EXPECT_LT(canvas->count(kUnpainted, RECT{0, 0, kWidth, kHeight}), kWidth * kHeight);
}

} // namespace qiro_testkit

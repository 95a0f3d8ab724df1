/*
 * Both checks load a control library through LoadedControl with a FakeResourceLibrary, so the real
 * DLL makes and destroys the control while every resource name it asks for is recorded. The first
 * checks the exports and that a fresh control paints something; the second compares the names
 * asked for during creation with those asked for while initialising and drawing twice.
 */
#include "qiro_testkit/ControlLibraryCheck.h"

#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace qiro_testkit {

void ExpectCreateControlIsExportOneAndMakesAControl(const std::wstring& libraryPath)
{
    FakeResourceLibrary library;
    LoadedControl control(libraryPath, &library);
    // GetLastError reports why the library did not load; the ASSERT ends the test because every
    // later step needs the module.
    ASSERT_NE(control.module(), nullptr) << "LoadLibrary error " << GetLastError();
    ASSERT_NE(control.createControl(), nullptr) << "no export named CreateControl";
    // The function found by ordinal 1 must be the very one found by the name CreateControl.
    EXPECT_EQ(reinterpret_cast<CreateControlFunction>(GetProcAddress(control.module(), MAKEINTRESOURCEA(1))),
              control.createControl());
    // Only ordinal 2 is probed: any export numbered 2 fails the test.
    EXPECT_EQ(GetProcAddress(control.module(), MAKEINTRESOURCEA(2)), nullptr) << "a second export";
    ASSERT_TRUE(control) << "CreateControl gave no control";
    // A fresh control, given nothing but its size, paints at least part of its area.
    constexpr int kWidth = 100;
    constexpr int kHeight = 82;
    control->Initialise(kWidth, kHeight);
    const auto canvas = DrawOnCanvas(*control.get(), kWidth, kHeight);
    // The count covers the control's own area only, not DrawOnCanvas's extra column; fewer
    // unpainted pixels than the area holds means at least one was painted.
    EXPECT_LT(canvas->count(kUnpainted, RECT{0, 0, kWidth, kHeight}), kWidth * kHeight);
}

void ExpectNoResourceNameIsAskedAgain(const std::wstring& libraryPath)
{
    FakeResourceLibrary library;
    LoadedControl control(libraryPath, &library);
    ASSERT_TRUE(control) << "no control from " << testing::PrintToString(libraryPath);
    const char* const kinds[] = {"colour", "font", "image list"};
    // Names asked for inside CreateControl, which runs in LoadedControl's constructor, are copied
    // before clearRecords, so later holds only what initialising and drawing ask for.
    const std::vector<std::wstring> created[] = {library.colourNames(), library.fontNames(), library.imageListNames()};
    library.clearRecords();
    constexpr int kWidth = 100;
    constexpr int kHeight = 82;
    control->Initialise(kWidth, kHeight);
    DrawOnCanvas(*control.get(), kWidth, kHeight);
    // A second draw makes a name asked for on every draw show up twice; each canvas is discarded
    // at once.
    DrawOnCanvas(*control.get(), kWidth, kHeight);
    const std::vector<std::wstring> later[] = {library.colourNames(), library.fontNames(), library.imageListNames()};
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        std::vector<std::wstring> asked = later[k];
        std::sort(asked.begin(), asked.end());
        // Sorting puts equal names side by side so adjacent_find finds any repeat; the failure
        // message, which dereferences twice, is only built when a repeat was found.
        const auto twice = std::adjacent_find(asked.begin(), asked.end());
        EXPECT_TRUE(twice == asked.end()) << kinds[k] << " " << testing::PrintToString(*twice) << " asked twice";
        for (const std::wstring& name : later[k]) {
            // Every name asked for after creation must be absent from the creation record.
            EXPECT_EQ(std::count(created[k].begin(), created[k].end(), name), 0)
                << kinds[k] << " " << testing::PrintToString(name) << " asked on creation and again";
        }
    }
}

} // namespace qiro_testkit

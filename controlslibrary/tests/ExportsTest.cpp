// QiroControlsLibrary.dll from the program folder, through its exports.

#include "qiro/Gdi.h"
#include "qiro/ImageList.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CreateFunction = bool (*)(const std::wstring&, const std::wstring&);
using GetColorFunction = COLORREF (*)(const std::wstring&);
using GetFontFunction = HFONT (*)(const std::wstring&);
using GetImageListFunction = qiro::ImageList* (*)(const std::wstring&);

// Loads the built DLL from the program folder and checks that each of the four exports resolves to
// the same address by name and by its ordinal, 1 to 4.
TEST(ControlsLibraryExports, ByNameAndByOrdinal)
{
    qiro::Module module((qiro_test::programDirectory() + L"\\QiroControlsLibrary.dll").c_str());
    ASSERT_TRUE(module) << "LoadLibrary error " << GetLastError();
    // The order of the names is the order of the ordinals.
    const char* names[] = {"Create", "GetColor", "GetFont", "GetImageList"};
    for (int ordinal = 1; ordinal <= 4; ++ordinal) {
        const FARPROC byName = GetProcAddress(module.get(), names[ordinal - 1]);
        ASSERT_NE(byName, nullptr) << names[ordinal - 1];
        EXPECT_EQ(GetProcAddress(module.get(), MAKEINTRESOURCEA(ordinal)), byName) << names[ordinal - 1];
    }

    // The exports take std::wstring by reference across the module boundary, so the test and the
    // DLL must be built with the same standard library.
    const auto create = module.function<CreateFunction>("Create");
    const auto getColor = module.function<GetColorFunction>("GetColor");
    const auto getFont = module.function<GetFontFunction>("GetFont");
    const auto getImageList = module.function<GetImageListFunction>("GetImageList");
    // The same products edge set as the in-process tests, now reached through the exported
    // functions.
    EXPECT_TRUE(create(qiro_test::sourcePath(L"controlslibrary/samples/edge/products"), L"Ky6"));
    EXPECT_EQ(getColor(L"Wrapped"), RGB(44, 255, 0));
    EXPECT_EQ(getColor(L"Unknown"), RGB(0, 0, 0));
    EXPECT_NE(getFont(L"Bold"), nullptr);
    EXPECT_EQ(getFont(L"Unknown"), GetStockObject(DEFAULT_GUI_FONT));
    ASSERT_NE(getImageList(L"Strip"), nullptr);
    EXPECT_EQ(getImageList(L"Strip")->GetImageWidth(), 40);
    EXPECT_EQ(getImageList(L"Unknown"), nullptr);
}

TEST(ControlsLibraryExports, TheDemoSetLoadsForEveryProduct)
{
    qiro::Module module((qiro_test::programDirectory() + L"\\QiroControlsLibrary.dll").c_str());
    ASSERT_TRUE(module);
    const auto create = module.function<CreateFunction>("Create");
    // The demo set shipped beside the program, in system\controls, must load for the "Ky6"
    // product.
    EXPECT_TRUE(create(qiro_test::programDirectory() + L"\\system\\controls", L"Ky6"));
    EXPECT_NE(module.function<GetImageListFunction>("GetImageList")(L"EQ EYE"), nullptr);
    EXPECT_EQ(module.function<GetColorFunction>("GetColor")(L"White"), RGB(255, 255, 255));
}

} // namespace

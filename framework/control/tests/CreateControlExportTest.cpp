/*
 * Tests a control library loaded from the test fixtures, calling it through its exported creation
 * function and checking its version resource, its life cycle and its drawing against a fake
 * resource library. The fixture loads the library once per test in its member initialiser, and
 * SetUp stops the test when that load failed. The life-cycle test sets a value before Initialise,
 * draws into a canvas one column wider than the control, and checks pixels and the names the
 * library was asked for. A second library, whose constructor fails, is loaded on its own in the
 * last test.
 */
#include "qiro/Control.h"
#include "qiro/Gdi.h"
#include "qiro_test/paths.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CreateControlExport : public testing::Test {
protected:
    // SetUp runs after the member initialisers, so a failed load is reported with the system error
    // before any test calls into an empty module.
    void SetUp() override { ASSERT_TRUE(module) << "LoadLibrary error " << GetLastError(); }

    qiro::Module module{qiro_test::fixturePath(L"QiroFrameworkTestControl.dll").c_str()};
};

TEST_F(CreateControlExport, IsExportedByNameAndAsOrdinalOne)
{
    const auto byName = module.function<CreateControlFunction>("CreateControl");
    // MAKEINTRESOURCEA turns the number into an ordinal lookup, so this finds the export numbered
    // 1 whatever its name is.
    const auto byOrdinal = reinterpret_cast<CreateControlFunction>(GetProcAddress(module.get(), MAKEINTRESOURCEA(1)));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byOrdinal, byName);
    EXPECT_EQ(GetProcAddress(module.get(), MAKEINTRESOURCEA(2)), nullptr);
    // Only the plain C name may be exported, not the C++ mangled form of the same function.
    EXPECT_EQ(GetProcAddress(module.get(), "_Z13CreateControlPN4qiro15ResourceLibraryE"), nullptr);
}

TEST_F(CreateControlExport, TheLibraryHasAVersionBlock)
{
    wchar_t path[MAX_PATH] = {};
    // The path comes from the loaded module itself, and a return of 0 means the call failed.
    ASSERT_GT(GetModuleFileNameW(module.get(), path, MAX_PATH), 0u);
    DWORD handle = 0;
    EXPECT_GT(GetFileVersionInfoSizeW(path, &handle), 0u);
}

// One text of a library's version block (language-neutral Unicode block), "" when absent.
std::wstring VersionText(const std::wstring& path, const wchar_t* name)
{
    DWORD handle = 0;
    // A size of 0 means the library has no version block, which leaves the vector empty and
    // returns "".
    std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), &handle));
    if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) return L"";
    wchar_t* text = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\000004b0\\") + name;
    // text points into block, so it is copied into the returned string before block is freed.
    if (!VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr) return L"";
    return std::wstring(text);
}

// The renamed library keeps its own file name as OriginalFilename, while its InternalName was set
// to another value.
TEST(ControlVersionBlock, NamesTheFileUnlessGivenAnotherInternalName)
{
    const struct {
        const wchar_t* file;
        const wchar_t* internalName;
    } cases[] = {
        {L"QiroFrameworkTestControl.dll", L"QiroFrameworkTestControl.dll"},
        {L"QiroRenamedTestControl.dll", L"QiroThrowingTestControl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
        const std::wstring path = qiro_test::fixturePath(c.file);
        EXPECT_EQ(VersionText(path, L"InternalName"), c.internalName);
        EXPECT_EQ(VersionText(path, L"OriginalFilename"), c.file);
    }
}

TEST_F(CreateControlExport, DestroyBeforeInitialiseReleasesOnlyTheObject)
{
    const auto create = module.function<CreateControlFunction>("CreateControl");
    ASSERT_NE(create, nullptr);
    qiro_testkit::FakeResourceLibrary library;
    qiro::Control* unused = create(&library);
    ASSERT_NE(unused, nullptr);
    // Destroy comes without Initialise, so the library must not have been asked for any colour.
    unused->Destroy();
    EXPECT_TRUE(library.colourNames().empty());
}

TEST(LoadedControlTest, AControlLivesThroughItsWholeLifeCycle)
{
    qiro_testkit::FakeResourceLibrary library;
    library.setColour(L"Field Bright", RGB(0, 80, 160));
    qiro_testkit::LoadedControl control(qiro_test::fixturePath(L"QiroFrameworkTestControl.dll"), &library);
    ASSERT_TRUE(control);
    // The value set before Initialise decides the colour name: after id 2 is set to "Field",
    // Initialise asks the library for "Field Bright" and for nothing else.
    EXPECT_TRUE(control->SetValue(2, L"Field"));
    control->Initialise(100, 82);
    EXPECT_EQ(library.colourNames(), std::vector<std::wstring>{L"Field Bright"});
    // Id 3 rejects a list of integers and a plain integer, and takes only a double.
    EXPECT_FALSE(control->SetValues({3, 11}, std::vector<int>{}));
    EXPECT_TRUE(control->SetValue(3, 0.5));
    EXPECT_FALSE(control->SetValue(3, 1));
    // One column wider than the control and filled with magenta, so any drawing past width 100
    // shows up at x = 100.
    qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
    control->Draw(canvas.dc(), 100, 82, false);
    canvas.writePng(qiro_testkit::PicturePath(L"framework-test-control"));
    EXPECT_EQ(canvas.pixel(50, 20), RGB(0, 80, 160));
    EXPECT_EQ(canvas.pixel(100, 20), RGB(255, 0, 255)); // the column past the control is untouched
    // The level bar (id 3 = 0.5) fills half of the black area's 30 rows in the palette's "Meter".
    const auto meter = canvas.boundingBox(qiro_testkit::FakeResourceLibrary::DerivedColour(L"Meter"));
    ASSERT_TRUE(meter.has_value());
    EXPECT_EQ(meter->top, 64);
    EXPECT_EQ(meter->bottom, 79);
}

} // namespace

namespace {

// Uses its own module because it loads a different library from the fixture.
TEST(CreateControlFailure, AFailingConstructorGivesNull)
{
    qiro::Module module(qiro_test::fixturePath(L"QiroThrowingTestControl.dll").c_str());
    ASSERT_TRUE(module) << "LoadLibrary error " << GetLastError();
    const auto create = module.function<CreateControlFunction>("CreateControl");
    ASSERT_NE(create, nullptr);
    qiro_testkit::FakeResourceLibrary library;
    // The library's constructor fails, and the test expects the export to return null.
    EXPECT_EQ(create(&library), nullptr);
}

} // namespace

/*
 * Loads each of the three control DLLs by file name and checks that they behave as one cell. The
 * same parameters must draw identical pixels, and each DLL's version block must name its own file.
 * If a DLL fails to load, that case stops and reports the LoadLibrary error.
 */
#include "BandwidthCell.h"
#include "qiro/Control.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qiro::cells::BandwidthCellId;

// The same parameters give the same picture from each of the libraries.
TEST(BandwidthLibraries, EveryLibraryDrawsTheSamePicture)
{
    qiro_testkit::FakeResourceLibrary library;
    library.addImageList(L"Status", 20, 20, 4);
    library.addImageList(L"Switch", 30, 12, 1);
    // Holds the pixels from the first DLL that draws; every later DLL must match them exactly.
    std::vector<std::uint32_t> first;
    for (const wchar_t* dll : {L"QiroQuellBwOctControl.dll", L"QiroBwOctControl.dll", L"QiroQuellQControl.dll"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(dll)));
        qiro_testkit::LoadedControl control(dll, &library);
        ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
        const double value = 1.25;
        EXPECT_TRUE(control->SetValue(BandwidthCellId::BaseColourName, L"EQ"));
        // Values pair with ids by position: strip 3, parity 1, enabled 1, status image 2, switch
        // state 1, decimals 2, switch as image 1.
        EXPECT_TRUE(control->SetValues({BandwidthCellId::StripIndex, BandwidthCellId::UseStripParity,
                                        BandwidthCellId::Enabled, BandwidthCellId::StatusImageIndex,
                                        BandwidthCellId::SwitchState, BandwidthCellId::Decimals,
                                        BandwidthCellId::SwitchAsImage}, std::vector<int>{3, 1, 1, 2, 1, 2, 1}));
        EXPECT_TRUE(
            control->SetValues({BandwidthCellId::StatusImageListActive, BandwidthCellId::Description,
                                BandwidthCellId::SubDescription, BandwidthCellId::SwitchOnLabel},
                               std::vector<std::wstring>{L"Status", L"BW", L"oct", L"Switch"}));
        EXPECT_TRUE(control->SetValue(BandwidthCellId::Value, value));
        // Id 28 lies past the table and must be refused.
        EXPECT_FALSE(control->SetValue(28, 1));
        control->Initialise(100, 82);
        // The canvas is one column wider than the 100-pixel cell and is filled with magenta. The
        // check expects column 100 to hold "EQ Dark" instead of the fill.
        qiro_testkit::Canvas canvas(101, 82, RGB(255, 0, 255));
        control->Draw(canvas.dc(), 100, 82, false);
        EXPECT_EQ(canvas.pixel(100, 40), library.GetColor(L"EQ Dark"));
        if (first.empty()) {
            first = canvas.pixels();
        } else {
            EXPECT_EQ(canvas.pixels(), first);
        }
    }
}

// One text of a library's version block (language-neutral Unicode block), "" when absent.
std::wstring VersionText(HMODULE module, const wchar_t* name)
{
    wchar_t path[MAX_PATH] = {};
    // A failed path lookup gives the empty text.
    if (GetModuleFileNameW(module, path, MAX_PATH) == 0) return L"";
    DWORD handle = 0;
    // A size of 0 means no version block; the vector is then empty and the function returns "".
    std::vector<char> block(GetFileVersionInfoSizeW(path, &handle));
    if (block.empty() || !GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data())) return L"";
    wchar_t* text = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\000004b0\\") + name;
    // A failed query or a null pointer also gives "", so absent and empty names read the same.
    if (!VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr)
        return L"";
    return std::wstring(text);
}

TEST(BandwidthLibraries, VersionBlocksNameTheirLibraries)
{
    const struct {
        const wchar_t* file;
        const wchar_t* internalName;
    } cases[] = {
        {L"QiroQuellBwOctControl.dll", L"QiroQuellBwOctControl.dll"},
        {L"QiroBwOctControl.dll", L"QiroQControl"},
        {L"QiroQuellQControl.dll", L"QiroQuellQControl.dll"},
    };
    qiro_testkit::FakeResourceLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.file)));
        qiro_testkit::LoadedControl control(c.file, &library);
        ASSERT_TRUE(control) << "LoadLibrary error " << GetLastError();
        EXPECT_EQ(VersionText(control.module(), L"InternalName"), c.internalName);
        EXPECT_EQ(VersionText(control.module(), L"OriginalFilename"), c.file);
    }
}

} // namespace

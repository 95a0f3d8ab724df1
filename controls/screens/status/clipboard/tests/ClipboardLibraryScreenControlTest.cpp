/*
 * Tests the clipboard library page control by drawing it against a fake resource library, then
 * checking which image lists it drew from, where, and which pixels resulted. The fixture registers
 * a white colour, a full-size background and small lists, then constructs and initialises the
 * control, so every test starts after Initialise has fetched its lists and font. Each test sets
 * parameters with SetValue and paints through Draw. Places then reads back the recorded image-list
 * calls. ClearCalls empties the lists that a test compares between several draws, so each draw is
 * counted on its own.
 */
#include "QiroClipboardLibraryScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = qiro::screens::ClipboardId;
using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;

// The canvas matches the "800_300" background registered below, so that list covers the whole
// drawing.
constexpr int kWidth = 800;
constexpr int kHeight = 300;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
// The fills expected for even and odd sequence rows of a list; the two-panel test compares pixels
// against them.
constexpr COLORREF kEvenRow = RGB(0x33, 0x33, 0x33);
constexpr COLORREF kOddRow = RGB(0x24, 0x24, 0x24);

// Builds count entries in the "%nam%…%tim%…" form that the list reads. They are named "Library 0"
// upwards and share one time, so each row gets a non-placeholder name.
std::vector<std::wstring> Entries(int count)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < count; ++i) entries.push_back(L"%nam%Library " + std::to_wstring(i) + L"%tim%01.12.2026 12:00");
    return entries;
}

class ClipboardLibraryScreenControlTest : public testing::Test {
protected:
    ClipboardLibraryScreenControlTest()
    {
        library.setColour(L"White", kWhite);
        // page keeps what FrameColour(0) returns for the background list; the tests here never
        // read it.
        page = library.addImageList(L"Screen Textured Background 800_300", kWidth, kHeight, 1).FrameColour(0);
        for (const wchar_t* name : {L"SCREEN CPL List Table BG", L"SCREEN CPL Ext List Table BG",
                                    L"SCREEN MENU SHOW Table Row Select", L"SCREEN MENU SHOW Ext Table Row Select",
                                    L"SCREEN CPL Green Button OFF", L"SCREEN CPL Red Button OFF",
                                    L"SCREEN CPL Black Button OFF", L"SCREEN MENU SHOW Light Grey Button OFF",
                                    L"SCREEN MENU SHOW Light Grey Button ON", L"SCREEN MENU SHOW Left Arrow Button"}) {
            // Only these lists are added with a size (20 by 20, one frame); the scroll lists and
            // the right arrow are still fetched by Initialise, as the fetch-order test lists.
            library.addImageList(name, 20, 20, 1);
        }
        control = std::make_unique<QiroClipboardLibraryScreenControl>(&library);
        // Initialise runs here, so the fetch-order test sees the names it requested before any
        // test body runs.
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Paints the control on a fresh kWidth by kHeight canvas and returns it for pixel checks.
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    void ClearCalls()
    {
        // Only these five lists are cleared; lists outside it keep the calls of every earlier
        // draw, so a test that counts them must draw only once.
        for (const wchar_t* name : {L"SCREEN CPL Ext List Table BG", L"SCREEN MENU SHOW Light Grey Button OFF",
                                    L"SCREEN MENU SHOW Light Grey Button ON", L"SCREEN CPL Green Button OFF",
                                    L"SCREEN MENU SHOW Left Arrow Button"}) {
            library.imageList(name)->clear();
        }
    }

    std::vector<POINT> Places(const wchar_t* list)
    {
        std::vector<POINT> places;
        // Keeps only where each recorded call drew, in call order.
        for (const auto& call : library.imageList(list)->calls()) places.push_back(call.at);
        return places;
    }

    FakeResourceLibrary library;
    COLORREF page = 0;
    std::unique_ptr<QiroClipboardLibraryScreenControl> control;
};

TEST_F(ClipboardLibraryScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 1 to 22 are accepted; those not listed as string, double or vector kinds (3, 8, 9, 10)
    // are the remaining kind, checked by ExpectParameterTable through SetParameter.
    table.accepted = qiro_testkit::IdRange(1, 22);
    table.stringIds = qiro_testkit::IdRanges({{4, 6}, {13, 22}});
    table.doubleIds = {11, 12};
    table.intVectorIds = {1};
    table.stringVectorIds = {2, 7};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(ClipboardLibraryScreenControlTest, FetchesItsListsInOrderAndTheNamesFontInInitialise)
{
    const std::vector<std::wstring> expected{L"Screen Textured Background 800_300",
                                             L"SCREEN MENU SHOW Scroll Up",
                                             L"SCREEN MENU SHOW Scroll Down",
                                             L"SCREEN CPL ScrollBar BG",
                                             L"SCREEN CPL List Table BG",
                                             L"SCREEN CPL Ext List Table BG",
                                             L"SCREEN MENU SHOW Table Row Select",
                                             L"SCREEN MENU SHOW Ext Table Row Select",
                                             L"SCREEN CPL Green Button OFF",
                                             L"SCREEN CPL Red Button OFF",
                                             L"SCREEN CPL Black Button OFF",
                                             L"SCREEN MENU SHOW Light Grey Button OFF",
                                             L"SCREEN MENU SHOW Light Grey Button ON",
                                             L"SCREEN MENU SHOW Left Arrow Button",
                                             L"SCREEN MENU SHOW Right Arrow Button"};
    // The comparison is of the whole ordered list, so changing the order in which Initialise
    // fetches lists fails this test.
    EXPECT_EQ(library.imageListNames(), expected);
    ASSERT_FALSE(library.fontNames().empty());
    // Only the first font requested is checked, and it must be the names font.
    EXPECT_EQ(library.fontNames().front(), L"ShowList Names");
}

TEST_F(ClipboardLibraryScreenControlTest, NoImportExportPanelUnlessTrue)
{
    // Only the exact text "true" counts: empty, upper case, "false" and "true" with a trailing
    // space must each leave the drive panel's table, lit USB button and arrow undrawn.
    for (const std::wstring& flag : {std::wstring(L""), std::wstring(L"TRUE"), std::wstring(L"false"), std::wstring(L"true ")}) {
        ClearCalls();
        control->SetValue(Id::ShowImportExport, flag);
        Draw();
        EXPECT_TRUE(library.imageList(L"SCREEN CPL Ext List Table BG")->calls().empty()) << flag;
        EXPECT_TRUE(library.imageList(L"SCREEN MENU SHOW Light Grey Button ON")->calls().empty()) << flag;
        EXPECT_TRUE(library.imageList(L"SCREEN MENU SHOW Left Arrow Button")->calls().empty()) << flag;
    }
    ClearCalls();
    control->SetValue(Id::ShowImportExport, std::wstring(L"true"));
    Draw();
    const auto table = Places(L"SCREEN CPL Ext List Table BG");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].x, 476);
    // The drive panel's table sits at (476, 73) when shown.
    EXPECT_EQ(table[0].y, 73);
    EXPECT_EQ(Places(L"SCREEN MENU SHOW Left Arrow Button").size(), 1u);
}

TEST_F(ClipboardLibraryScreenControlTest, UsbButtonOfIdTenIsSelected)
{
    control->SetValue(Id::ShowImportExport, std::wstring(L"true"));
    // Drives 0 to 2 light one of the three USB buttons; 3 and -1 are out of range and light none.
    for (int drive : {0, 1, 2, 3, -1}) {
        ClearCalls();
        control->SetValue(Id::SelectedUsbDrive, drive);
        Draw();
        const auto on = Places(L"SCREEN MENU SHOW Light Grey Button ON");
        const auto off = Places(L"SCREEN MENU SHOW Light Grey Button OFF");
        const bool shown = drive >= 0 && drive <= 2;
        ASSERT_EQ(on.size(), shown ? 1u : 0u) << drive;
        // The three USB buttons are split between the ON and OFF lists, so a lit one leaves two
        // OFF and none lit leaves three.
        ASSERT_EQ(off.size(), shown ? 2u : 3u) << drive;
        if (shown) {
            // Each button is 50 px right of the previous one, for example drive 1 lights the
            // button at x 677.
            EXPECT_EQ(on[0].x, 627 + 50 * drive);
            EXPECT_EQ(on[0].y, 21);
        }
        for (const POINT& at : off) EXPECT_EQ(at.y, 21);
    }
}

TEST_F(ClipboardLibraryScreenControlTest, SaveAsAndNewOnlyAtTheLibrariesLevel)
{
    control->SetValue(Id::MainBrowseLevel, std::wstring(L"ClipboardLibraries"));
    Draw();
    // Import and export is off here, so both OFF grey buttons are the library-level commands and
    // none is a USB button.
    EXPECT_EQ(Places(L"SCREEN MENU SHOW Light Grey Button OFF").size(), 2u);
    ClearCalls();
    control->SetValue(Id::MainBrowseLevel, std::wstring(L"ClipboardLibraryTypes"));
    Draw();
    EXPECT_TRUE(Places(L"SCREEN MENU SHOW Light Grey Button OFF").empty());
}

TEST_F(ClipboardLibraryScreenControlTest, ActionButtonOnlyWhenTrue)
{
    Draw();
    // With no parameters set the action button is not drawn.
    EXPECT_TRUE(Places(L"SCREEN CPL Green Button OFF").empty());
    control->SetValue(Id::ShowMainAction, std::wstring(L"true"));
    Draw();
    const auto green = Places(L"SCREEN CPL Green Button OFF");
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].x, 198);
    EXPECT_EQ(green[0].y, 150);
}

TEST_F(ClipboardLibraryScreenControlTest, ListRowsFillsAndDriveOutline)
{
    // The drive panel's separator lands at 527 + 100, so its name column takes the second width;
    // DriveSeparatorWidths replaces the first width with the second.
    control->SetValue(Id::ColumnWidths, std::vector<int>{150, 100});
    control->SetValue(Id::MainEntries, Entries(2));
    control->SetValue(Id::ShowImportExport, std::wstring(L"true"));
    control->SetValue(Id::DriveEntries, Entries(9));
    control->SetValue(Id::DriveSelectedEntry, 4);
    const auto canvas = Draw();
    // The picture is only written for inspection; nothing below reads it back.
    canvas->writePng(qiro_testkit::PicturePath(L"clipboard-two-panels"));
    // Main list rows 0 (sequence 0, even) and 1 (odd); row 3 has the select image.
    EXPECT_EQ(canvas->pixel(300, 80), kEvenRow);
    EXPECT_EQ(canvas->pixel(300, 105), kOddRow);
    const auto select = Places(L"SCREEN MENU SHOW Table Row Select");
    ASSERT_EQ(select.size(), 1u);
    // The select image sits at the middle row's top: 74 + 3 rows of 25 = 149.
    EXPECT_EQ(select[0].x, 74);
    EXPECT_EQ(select[0].y, 149);
    // The drive list's middle row outlined in yellow on its inner border.
    EXPECT_EQ(canvas->pixel(527, 149), kYellow);
    // Points on the top edge, the bottom-right corner and the top middle of the drive list's
    // middle row, which runs from 149 to 199 in height.
    EXPECT_EQ(canvas->pixel(722, 198), kYellow);
    EXPECT_EQ(canvas->pixel(600, 149), kYellow);
    // Separators after the main name column (74 + 150) and the drive one (527 + 100).
    EXPECT_EQ(canvas->pixel(224, 80), kWhite);
    EXPECT_EQ(canvas->pixel(627, 80), kWhite);
    // 577 lies between the drive list's left edge and its separator, where no separator may be
    // drawn.
    EXPECT_NE(canvas->pixel(577, 80), kWhite);
}

TEST_F(ClipboardLibraryScreenControlTest, ZeroOrOneWidthDrawsNoSeparatorAndNoCrash)
{
    control->SetValue(Id::MainEntries, Entries(3));
    control->SetValue(Id::ShowImportExport, std::wstring(L"true"));
    control->SetValue(Id::DriveEntries, Entries(3));
    // Neither no widths nor a single width may draw a separator in either panel, and drawing must
    // still complete.
    for (const std::vector<int>& widths : {std::vector<int>{}, std::vector<int>{150}}) {
        control->SetValue(Id::ColumnWidths, widths);
        const auto canvas = Draw();
        EXPECT_NE(canvas->pixel(224, 80), kWhite);
        // 227 + 300 is 527, the drive list's left edge.
        EXPECT_NE(canvas->pixel(227 + 300, 80), kWhite);
    }
}

} // namespace

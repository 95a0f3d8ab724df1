/*
 * Pixel and call-record tests for the MIDI device page, drawn through a fake resource library onto
 * an 800 x 240 canvas. Before each test the fixture sets the black and white colours, registers
 * the image lists whose sizes matter, and builds and initialises the control. SetRxRows loads an
 * RX list of n numbered rows with a selection. The tests check the accepted parameter table, the
 * image list lookups, the lit radio button, the table rows and stripes, the column separator, the
 * thumb and the header text.
 */
#include "QiroMIDIDeviceConfigControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = qiro::screens::MidiDeviceConfigId;
using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;

constexpr int kWidth = 800;
constexpr int kHeight = 240;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kEvenRow = RGB(0x3C, 0x3C, 0x3C);
constexpr COLORREF kOddRow = RGB(0x30, 0x30, 0x30);
constexpr COLORREF kThumb = RGB(0x44, 0x44, 0x44);

std::vector<std::wstring> Numbered(const std::wstring& prefix, int count)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < count; ++i) texts.push_back(prefix + std::to_wstring(i));
    return texts;
}

class MIDIDeviceConfigControlTest : public testing::Test {
protected:
    MIDIDeviceConfigControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        // page takes the background list's frame colour, so pixels where nothing else was drawn
        // can be recognised.
        page = library.addImageList(L"SCREEN MENU Function Background", kWidth, kHeight, 1, false).FrameColour(0);
        library.addImageList(L"SCREEN MENU MIDI Table Row Selected", 268, 50, 1);
        library.addImageList(L"SCREEN MENU MIDI Radio Button OFF", 98, 48, 1);
        library.addImageList(L"SCREEN MENU MIDI Radio Button ON", 98, 48, 1);
        library.addImageList(L"SCREEN MENU MIDI ScrollBar", 42, 215, 1);
        control = std::make_unique<QiroMIDIDeviceConfigControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    void SetRxRows(int count, int selected)
    {
        EXPECT_TRUE(control->SetValue(Id::Mode, std::wstring(L"RX")));
        EXPECT_TRUE(control->SetValue(Id::RxChannelTexts, Numbered(L"", count)));
        EXPECT_TRUE(control->SetValue(Id::RxDeviceNames, Numbered(L"Device ", count)));
        EXPECT_TRUE(control->SetValue(Id::RxSelectedRow, selected));
    }

    FakeResourceLibrary library;
    COLORREF page = 0;
    std::unique_ptr<QiroMIDIDeviceConfigControl> control;
};

// Ids 1 to 11 are accepted, each only with its own kind: 2 a string, 1 an int list, and 3 to 6, 9
// and 10 string lists.
TEST_F(MIDIDeviceConfigControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    table.accepted = qiro_testkit::IdRange(1, 11);
    table.stringIds = {2};
    table.intVectorIds = {1};
    table.stringVectorIds = {3, 4, 5, 6, 9, 10};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// All lookups happen in the constructor in member order, and drawing must not add any.
TEST_F(MIDIDeviceConfigControlTest, FetchesItsImageListsOnceInOrder)
{
    const std::vector<std::wstring> expected{L"SCREEN MENU Function Background",     L"SCREEN MENU MIDI ScrollBar Up",
                                             L"SCREEN MENU MIDI ScrollBar Down",     L"SCREEN MENU MIDI ScrollBar",
                                             L"SCREEN MENU MIDI Table Frame",        L"SCREEN MENU MIDI Table Row Selected",
                                             L"SCREEN MENU MIDI Radio Button OFF",   L"SCREEN MENU MIDI Radio Button ON"};
    EXPECT_EQ(library.imageListNames(), expected);
    Draw();
    EXPECT_EQ(library.imageListNames(), expected);
}

TEST_F(MIDIDeviceConfigControlTest, RadioButtonOfTheModeIsLit)
{
    struct Case {
        std::wstring mode;
        int lit;
    };
    // Only the exact texts RX and TX pick buttons 0 and 1; lower case and empty text fall to
    // button 2.
    const Case cases[] = {{L"RX", 0}, {L"TX", 1}, {L"rx", 2}, {L"", 2}};
    auto* on = library.imageList(L"SCREEN MENU MIDI Radio Button ON");
    auto* off = library.imageList(L"SCREEN MENU MIDI Radio Button OFF");
    for (const Case& c : cases) {
        on->clear();
        off->clear();
        control->SetValue(Id::Mode, c.mode);
        Draw();
        ASSERT_EQ(on->calls().size(), 1u) << c.mode;
        EXPECT_EQ(on->calls()[0].kind, DrawKind::Alpha);
        EXPECT_EQ(on->calls()[0].at.x, 302);
        // Button k's image sits at y 47 + 50 k, so TX lights the one at y 97.
        EXPECT_EQ(on->calls()[0].at.y, 47 + 50 * c.lit) << c.mode;
        ASSERT_EQ(off->calls().size(), 2u) << c.mode;
        // The two unlit buttons must sit at the other positions, never at the lit one's y.
        for (const auto& call : off->calls()) EXPECT_NE(call.at.y, 47 + 50 * c.lit);
    }
}

TEST_F(MIDIDeviceConfigControlTest, ThreeRowsSelectedRowImageFillsAndNoMidiRows)
{
    SetRxRows(3, 1);
    control->SetValue(Id::ColumnWidths, std::vector<int>{100});
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"midiconfig-three-rows"));
    auto* selected = library.imageList(L"SCREEN MENU MIDI Table Row Selected");
    ASSERT_EQ(selected->calls().size(), 1u);
    // x 476 is table.left 475 plus one. y 71 is row 1's top: row 0 starts at 46 and is 25 px high.
    EXPECT_EQ(selected->calls()[0].at.x, 476);
    EXPECT_EQ(selected->calls()[0].at.y, 71);
    // Row 0 (even) from 46, row 2 (even) from 121, row 3 (odd) from 146, row 5 (odd) to 221,
    // each filled to x 743; the page shows right of it.
    EXPECT_EQ(canvas->pixel(740, 50), kEvenRow);
    EXPECT_EQ(canvas->pixel(740, 125), kEvenRow);
    EXPECT_EQ(canvas->pixel(740, 150), kOddRow);
    EXPECT_EQ(canvas->pixel(740, 220), kOddRow);
    // x 744 is table.right - 1, the fill's exclusive right edge. y 221 is just below the last row.
    EXPECT_EQ(canvas->pixel(744, 220), page);
    EXPECT_EQ(canvas->pixel(740, 221), page);
    // Every row holds text in both columns, "NO MIDI!" included.
    for (int top : {46, 121, 146, 171, 196}) {
        // First column text starts at x0 476 plus the 5 px inset. The second starts after the 100
        // px first column at 476 + 100 + 5 = 581.
        EXPECT_GT(canvas->count(kWhite, RECT{481, top, 575, top + 25}), 0) << top;
        EXPECT_GT(canvas->count(kWhite, RECT{581, top, 743, top + 25}), 0) << top;
    }
    // Fewer rows than shown: no thumb.
    EXPECT_EQ(canvas->count(kThumb), 0);
}

TEST_F(MIDIDeviceConfigControlTest, OneSeparatorLineFromASingleWidth)
{
    SetRxRows(8, 0);
    for (const std::vector<int>& widths : {std::vector<int>{100}, std::vector<int>{100, 60}}) {
        control->SetValue(Id::ColumnWidths, widths);
        const auto canvas = Draw();
        // The line sits at x 576 = 476 + 100 and runs from table.top + 1 = 46 up to table.bottom -
        // 1 = 221 exclusive, which is 175 pixels.
        EXPECT_EQ(canvas->count(kWhite, RECT{576, 46, 577, 221}), 175);
        EXPECT_NE(canvas->pixel(576, 45), kWhite);
        EXPECT_NE(canvas->pixel(576, 221), kWhite);
        // No second line: the second column's text is the only white right of it.
        EXPECT_EQ(canvas->count(kWhite, RECT{577, 46, 581, 221}), 0);
    }
}

TEST_F(MIDIDeviceConfigControlTest, ThumbOfTwentyRows)
{
    SetRxRows(20, 0);
    auto canvas = Draw();
    // Twenty rows with six shown give a 39 px thumb over the bar's full 42 px width. At row 0 it
    // covers y 45 to 83, and at row 19 y 143 to 181.
    EXPECT_EQ(canvas->count(kThumb, RECT{746, 0, 788, 240}), 42 * 39);
    EXPECT_EQ(canvas->pixel(760, 45), kThumb);
    EXPECT_EQ(canvas->pixel(760, 83), kThumb);
    control->SetValue(Id::RxSelectedRow, 19);
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(760, 143), kThumb);
    EXPECT_EQ(canvas->pixel(760, 181), kThumb);
}

TEST_F(MIDIDeviceConfigControlTest, HeadersOfTheChosenList)
{
    const RECT first{480, 25, 575, 40};
    // With no mode set, the device-ID list is chosen, and its header must still draw white text.
    EXPECT_GT(Draw()->count(kWhite, first), 0);
    // "CHANNEL" and "DEVICE ID" differ, so the header area differs between the lists.
    const auto idPicture = Draw()->pixels();
    control->SetValue(Id::Mode, std::wstring(L"RX"));
    EXPECT_NE(Draw()->pixels(), idPicture);
}

// Paint rewrites its chosen list into members each time, so three paints in a row must give
// identical pixels.
TEST_F(MIDIDeviceConfigControlTest, TwoPaintsGiveTheSamePicture)
{
    SetRxRows(3, 1);
    control->SetValue(Id::ColumnWidths, std::vector<int>{90});
    const auto first = Draw()->pixels();
    EXPECT_EQ(Draw()->pixels(), first);
    EXPECT_EQ(Draw()->pixels(), first);
}

} // namespace

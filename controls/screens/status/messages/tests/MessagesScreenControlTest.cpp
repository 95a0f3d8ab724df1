/*
 * Checks the messages control by drawing it. A fake resource library supplies named colours and
 * recording image lists. The fixture builds and initialises the control, and Draw paints it onto a
 * canvas whose pixels and recorded image calls the tests inspect. Each test sets parameters by id
 * through SetValue before drawing. The last test loads the control from its DLL to check the
 * exported CreateControl path.
 */
#include "QiroMessagesScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

using Id = qiro::screens::MessagesScreenId;
using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;

// Canvas size the control is initialised and drawn at.
constexpr int kWidth = 800;
constexpr int kHeight = 244;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Colours the fake library hands out or the canvas must show. kThumb is never given to the
// library; it is looked for as the scroll bar thumb's colour.
constexpr COLORREF kGrey70 = RGB(0x4A, 0x4A, 0x4A);
constexpr COLORREF kGrey90 = RGB(0x37, 0x37, 0x37);
constexpr COLORREF kPageFill = RGB(0x27, 0x27, 0x27);
constexpr COLORREF kListFill = RGB(0x33, 0x33, 0x33);
constexpr COLORREF kThumb = RGB(0x44, 0x44, 0x44);

class MessagesScreenControlTest : public testing::Test {
protected:
    MessagesScreenControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Grey 70", kGrey70);
        library.setColour(L"Grey 90", kGrey90);
        // Full-size one-frame background list; only its frame colour is kept, in page.
        page = library.addImageList(L"SCREEN MENU Function Background", kWidth, kHeight, 1, false).FrameColour(0);
        // The track and button lists are kept as pointers so tests can read the draw calls they
        // record.
        track = &library.addImageList(L"SCREEN MENU MSG_LOG Scroll Bar", 45, 215, 1);
        buttons = &library.addImageList(L"MENU SYSTEM DESK Screen Category Button OFF", 97, 47, 1);
        control = std::make_unique<QiroMessagesScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Recordings are cleared first, so only this paint's calls are seen.
        track->clear();
        buttons->clear();
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    void SetMessages(int count)
    {
        std::list<std::wstring> messages;
        // Each message is "key%value" pairs: a Time value of 12:0 plus the last digit of i, and a
        // Text value. For example, i 13 gives 12:03.
        for (int i = 0; i < count; ++i) messages.push_back(L"Time%12:0" + std::to_wstring(i % 10) + L"%Text%Message");
        control->SetValue(Id::Messages, messages);
    }

    FakeResourceLibrary library;
    COLORREF page = 0;
    RecordingImageList* track = nullptr;
    RecordingImageList* buttons = nullptr;
    std::unique_ptr<QiroMessagesScreenControl> control;
};

TEST_F(MessagesScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 1 to 10 are accepted, each of one kind only. Id 5 takes a list of strings, not a vector.
    table.accepted = qiro_testkit::IdRange(1, 10);
    table.stringIds = {10};
    table.intVectorIds = {3};
    table.stringVectorIds = {1, 2, 4, 9};
    table.stringListIds = {5};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

// The names are checked right after construction and again after a paint, so painting fetches no
// list by name.
TEST_F(MessagesScreenControlTest, FetchesItsImageListsOnceInOrder)
{
    const std::vector<std::wstring> expected{L"SCREEN MENU Function Background",
                                             L"ScrollBar Scroll Up",
                                             L"ScrollBar Scroll Down",
                                             L"SCREEN MENU MSG_LOG Scroll Bar",
                                             L"SCREEN MENU MSG_LOG List Table BG",
                                             L"MENU SYSTEM DESK Screen Category Button OFF",
                                             L"MENU SYSTEM DESK Screen Category Button ON"};
    EXPECT_EQ(library.imageListNames(), expected);
    Draw();
    EXPECT_EQ(library.imageListNames(), expected);
}

TEST_F(MessagesScreenControlTest, OddMessagesShadedGrey70WhereverTheyAre)
{
    control->SetValue(Id::ColumnKeys, std::vector<std::wstring>{L"Time", L"Text"});
    control->SetValue(Id::ColumnWidths, std::vector<int>{100, 300});
    SetMessages(10);
    control->SetValue(Id::SelectedMessage, 5); // messages 1 to 8: the first row shows message 1
    const auto canvas = Draw();
    canvas->writePng(qiro_testkit::PicturePath(L"messages-rows"));
    // Rows are 24 px apart from y 45. y 50 is row 0, showing message 1 (odd, Grey 70). y 74 is row
    // 1, showing message 2 (Grey 90).
    EXPECT_EQ(canvas->pixel(500, 50), kGrey70);
    EXPECT_EQ(canvas->pixel(500, 74), kGrey90);
    EXPECT_EQ(canvas->pixel(500, 215), kGrey90) << "message 8";
    // Message 5 is the fifth shown row, outlined in white on its inner border.
    EXPECT_EQ(canvas->pixel(6, 45 + 24 * 4), kWhite);
    // Bottom-right pixel of row 4's outline: x 618 is the last column of the row box, and 45 + 96
    // + 22 is its last line.
    EXPECT_EQ(canvas->pixel(618, 45 + 24 * 4 + 22), kWhite);
    // Top line of row 3, message 4: the outline does not spill into the row above.
    EXPECT_EQ(canvas->pixel(500, 45 + 24 * 3), kGrey90);
    EXPECT_EQ(control->Position(), 5);
    // Selection 6 moves the window to messages 2 to 9.
    control->SetValue(Id::SelectedMessage, 6);
    EXPECT_EQ(Draw()->pixel(500, 50), kGrey90) << "now message 2 is the first row";
}

TEST_F(MessagesScreenControlTest, AutoScrollShowsTheLastMessagesWithoutOutline)
{
    // No column keys are set, so no text is drawn and any white inside the list could only be an
    // outline.
    SetMessages(10);
    control->SetValue(Id::AutoScroll, 1);
    const auto canvas = Draw();
    EXPECT_EQ(control->Position(), 9);
    EXPECT_EQ(canvas->count(kWhite, RECT{6, 45, 619, 237}), 0);
    EXPECT_EQ(canvas->pixel(500, 50), kGrey90) << "message 2";
}

TEST_F(MessagesScreenControlTest, NothingOutlinedPastTheLastMessage)
{
    // Message 10, one past the last: its row would lie just below the eighth, over the bevel.
    SetMessages(10);
    // Selection 10 still shows messages 2 to 9, but past the end nothing is outlined.
    control->SetValue(Id::SelectedMessage, 10);
    const auto canvas = Draw();
    // The strip from y 236 down covers the list's bottom edge and the bevel, where an outline for
    // a ninth row would land.
    EXPECT_EQ(canvas->count(kWhite, RECT{0, 236, 625, 244}), 0) << "no outline below the list";
    EXPECT_EQ(canvas->count(kWhite, RECT{6, 45, 619, 237}), 0);
}

TEST_F(MessagesScreenControlTest, PageFrameCoversTheScrollBarsLeftEdge)
{
    // Thirty messages fill the bar. Its track is drawn once at x 620, where the page frame then
    // covers it.
    SetMessages(30);
    const auto canvas = Draw();
    ASSERT_EQ(track->calls().size(), 1u);
    EXPECT_EQ(track->calls()[0].at.x, 620);
    EXPECT_EQ(canvas->pixel(622, 100), kPageFill);
    EXPECT_EQ(canvas->pixel(630, 100), track->FrameColour(0));
    // Selection 0 shows messages 0 to 7; row 7, from y 213, holds message 7, which is odd.
    EXPECT_EQ(canvas->pixel(300, 230), kGrey70) << "message 7";
}

TEST_F(MessagesScreenControlTest, EveryListEmptyDrawsTheFrame)
{
    // No parameters at all: only the frame, bevels, list fill, scroll bar and buttons are drawn.
    const auto canvas = Draw();
    EXPECT_EQ(canvas->pixel(300, 100), kListFill);
    EXPECT_EQ(canvas->pixel(2, 30), kPageFill);
    // Top-left pixels of the raised frame and the sunken list bevels.
    EXPECT_EQ(canvas->pixel(0, 20), RGB(0xAB, 0xAB, 0xAB)) << "the raised frame";
    EXPECT_EQ(canvas->pixel(5, 44), RGB(0x28, 0x28, 0x28)) << "the sunken list";
    ASSERT_EQ(buttons->calls().size(), 3u);
    // Three button images drawn, the third at kClearButton's top.
    EXPECT_EQ(buttons->calls()[2].at.y, 171);
    EXPECT_EQ(canvas->count(kWhite, RECT{6, 45, 619, 237}), 0);
}

// A selected message far past either end of the list and columns far wider than the page: the
// page is what the nearest real selection and a column just past the page show, eight 24-px rows
// inside the list (the first message outlined, or none past the end), the scroll bar's thumb
// inside its bar at that end, and nothing painted past the control.
TEST_F(MessagesScreenControlTest, ExtremeSelectionsAndWidthsStayInsideTheList)
{
    control->SetValue(Id::ColumnKeys, std::vector<std::wstring>{L"Time", L"Text"});
    control->SetValue(Id::ColumnTitles, std::vector<std::wstring>{L"a", L"b", L"c"});
    control->SetValue(Id::ColumnAlignments, std::vector<std::wstring>{L"left", L"left", L"left"});
    SetMessages(30);
    const RECT list{6, 45, 619, 237};
    const RECT bar{619, 16, 666, 237};
    const struct {
        int selected;
        int nearest;
        bool firstOutlined;
        RECT farHalf; // the half of the bar away from the end the thumb is at
    } cases[] = {{-0x7FFFFFFF - 1, 0, true, {619, 126, 666, 237}}, {0x7FFFFFFF, 30, false, {619, 16, 666, 126}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected message " << c.selected);
        control->SetValue(Id::SelectedMessage, c.selected);
        // Two columns each INT_MAX wide plus a negative third. They are compared below against
        // widths of 1000, which also push the text column past the page.
        control->SetValue(Id::ColumnWidths, std::vector<int>{0x7FFFFFFF, 0x7FFFFFFF, -1});
        const auto canvas = Draw();
        // Exactly kHeight unpainted pixels: the one column past the control's right edge.
        EXPECT_EQ(canvas->count(qiro_testkit::kUnpainted), kHeight) << "only the column past the right edge";
        for (const COLORREF shade : {kGrey70, kGrey90}) EXPECT_EQ(canvas->count(shade), canvas->count(shade, list));
        // In both cases row 0 shows an even message (0 or 22), so the shades alternate from Grey
        // 90.
        for (int k = 0; k < 8; ++k) {
            const int top = 45 + 24 * k;
            EXPECT_EQ(canvas->pixel(500, top + 10), k % 2 == 0 ? kGrey90 : kGrey70) << k;
            // The last line of each 24 px slot is the gap between rows, left in the list fill.
            EXPECT_EQ(canvas->pixel(500, top + 23), kListFill) << k;
            EXPECT_GT(canvas->count(kWhite, RECT{11, top + 2, 100, top + 21}), 0) << "row " << k << "'s time";
        }
        // The outline is the only white right of the times: the titles and the text column lie
        // past the page.
        EXPECT_EQ(canvas->pixel(6, 45) == kWhite, c.firstOutlined);
        EXPECT_EQ(canvas->pixel(618, 67) == kWhite, c.firstOutlined);
        EXPECT_EQ(canvas->count(kWhite, RECT{100, 21, 619, c.firstOutlined ? 44 : 237}), 0);
        EXPECT_EQ(canvas->count(kWhite, RECT{100, 69, 619, 237}), 0);
        // The thumb must be drawn, lie wholly within the bar and sit in the half at the selected
        // end.
        EXPECT_GT(canvas->count(kThumb), 0);
        EXPECT_EQ(canvas->count(kThumb, bar), canvas->count(kThumb)) << "a thumb outside its scroll bar";
        EXPECT_EQ(canvas->count(kThumb, c.farHalf), 0);
        control->SetValue(Id::SelectedMessage, c.nearest);
        control->SetValue(Id::ColumnWidths, std::vector<int>{1000, 1000, -1});
        const auto nearest = Draw();
        // The whole canvas is compared, including the column past the control's right edge.
        const auto difference = qiro_testkit::FirstDifference(*canvas, *nearest, RECT{0, 0, kWidth + 1, kHeight});
        EXPECT_FALSE(difference.has_value()) << "first at " << difference->x << "," << difference->y;
    }
}

// Loads the control through its DLL and its exported CreateControl rather than constructing the
// class.
TEST(MessagesScreenLibrary, CreateControlMakesTheScreen)
{
    FakeResourceLibrary library;
    qiro_testkit::LoadedControl control(L"QiroMessagesScreenControl.dll", &library);
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->SetValue(Id::Messages, std::list<std::wstring>{L"Text%hello"}));
    EXPECT_TRUE(control->SetValue(Id::SpareText10, L"kept"));
    // Ids 0 and 11 lie outside the accepted range 1 to 10.
    EXPECT_FALSE(control->SetValue(11, 1));
    EXPECT_FALSE(control->SetValue(0, 1));
    // Id 5 refuses a vector of strings; it takes only a list.
    EXPECT_FALSE(control->SetValue(Id::Messages, std::vector<std::wstring>{L"Text%hello"}));
    control->Initialise(kWidth, kHeight);
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    // The canvas starts magenta, so this pixel being the page fill proves the loaded control
    // painted.
    EXPECT_EQ(canvas.pixel(2, 30), RGB(0x27, 0x27, 0x27)) << "the page frame";
}

} // namespace

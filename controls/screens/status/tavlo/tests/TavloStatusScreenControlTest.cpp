/*
 * Drives the whole control on a canvas against a fake resource library and checks the pixels it
 * paints. The fixture registers the palette colours and image lists before it creates the control;
 * each test then sets parameters through SetValue, draws with Draw and reads pixels, counting them
 * with CountOthers and CountIn. The background image covers the whole page, so `page` marks every
 * pixel that no other step paints. Parameters set in one loop pass stay set for the next. The last
 * test loads the built DLL instead of constructing the class.
 */
#include "QiroTavloStatusScreenControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Id = qiro::screens::TavloStatusId;
using qiro_testkit::Canvas;
using qiro_testkit::FakeResourceLibrary;

constexpr int kWidth = 800;
constexpr int kHeight = 240;
// Values for the palette names the constructor registers; the control asks for its colours by
// these names.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey90 = RGB(0xE5, 0xE5, 0xE5);
constexpr COLORREF kRed = RGB(0xD0, 0x10, 0x10);
constexpr COLORREF kYellow = RGB(0xF0, 0xD0, 0x00);
constexpr COLORREF kGreen = RGB(0x10, 0xC0, 0x20);
// The selected row's outline, expected as pure yellow and distinct from the palette's "Yellow".
constexpr COLORREF kOutline = RGB(255, 255, 0);
// The colour the scroll bar's thumb is counted by.
constexpr COLORREF kThumb = RGB(0x44, 0x44, 0x44);

class TavloStatusScreenControlTest : public testing::Test {
protected:
    // Registers colours and image lists before constructing and initialising the control, because
    // the lists are already fetched by then, before any Draw (see
    // FetchesItsImageListsOnceInOrder).
    TavloStatusScreenControlTest()
    {
        library.setColour(L"Black", kBlack);
        library.setColour(L"White", kWhite);
        library.setColour(L"Grey 90", kGrey90);
        library.setColour(L"Red", kRed);
        library.setColour(L"Yellow", kYellow);
        library.setColour(L"Green", kGreen);
        // The whole page, so what no step draws shows the background image's colour.
        page = library.addImageList(L"SCREEN MENU Function Background", kWidth, kHeight, 1, false).FrameColour(0);
        // The frame is the only other list registered, so EveryListEmptyDrawsTheFrameAndEmptyRows
        // can read its draw calls.
        library.addImageList(L"MENU SYSTEM TAVLO Table Frame", 30, 12, 1, false);
        control = std::make_unique<QiroTavloStatusScreenControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // Pixels in the area that are neither of the two colours given.
    static int CountOthers(const Canvas& canvas, const RECT& area, COLORREF first, COLORREF second)
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const COLORREF p = canvas.pixel(x, y);
                // Passing the same colour twice counts every pixel that differs from that one
                // colour, as the page checks do.
                count += p != first && p != second ? 1 : 0;
            }
        }
        return count;
    }

    // The lists have uneven lengths: three names and flags, two serials and one version, so rows 1
    // and 2 exercise missing entries.
    void SetDevices()
    {
        EXPECT_TRUE(control->SetValue(Id::ColumnWidths, std::vector<int>{130, 120, 135}));
        EXPECT_TRUE(control->SetValue(Id::ColumnTitles, std::vector<std::wstring>{L"Name", L"Serial", L"Version"}));
        EXPECT_TRUE(
            control->SetValue(Id::FirstColumnTexts, std::vector<std::wstring>{L"FOH", L"Stage & Co", L"Monitor"}));
        EXPECT_TRUE(control->SetValue(Id::SecondColumnTexts, std::vector<std::wstring>{L"SN-0012345678A", L"AB"}));
        EXPECT_TRUE(control->SetValue(Id::ThirdColumnTexts, std::vector<std::wstring>{L"1.2"}));
        EXPECT_TRUE(control->SetValue(Id::RowActiveFlags, std::vector<int>{1, 0, 1}));
    }

    static int CountIn(const Canvas& canvas, const RECT& area, COLORREF colour) { return canvas.count(colour, area); }

    FakeResourceLibrary library;
    COLORREF page = 0;
    std::unique_ptr<QiroTavloStatusScreenControl> control;
};

TEST_F(TavloStatusScreenControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 1, 2, 3 and 12 are left to take ints, matching the int members that
    // SetTavloStatusParameter reads them into.
    table.accepted = qiro_testkit::IdRange(1, 12);
    table.stringIds = {4, 5};
    table.intVectorIds = {6, 11};
    table.stringVectorIds = {7, 8, 9, 10};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(TavloStatusScreenControlTest, FetchesItsImageListsOnceInOrder)
{
    const std::vector<std::wstring> expected{L"TavloLogo",
                                             L"SCREEN MENU Function Background",
                                             L"SCREEN MENU TAVLO ScrollBar Up",
                                             L"SCREEN MENU TAVLO ScrollBar Down",
                                             L"SCREEN MENU TAVLO ScrollBar",
                                             L"MENU SYSTEM TAVLO Table Frame",
                                             L"MENU SYSTEM TAVLO Table Row Select",
                                             L"MENU SYSTEM DESK Screen Category Button OFF",
                                             L"MENU SYSTEM DESK Screen Category Button ON"};
    // Checked before any draw and again after one: drawing fetches no list again and keeps the
    // order.
    EXPECT_EQ(library.imageListNames(), expected);
    Draw();
    EXPECT_EQ(library.imageListNames(), expected);
}

TEST_F(TavloStatusScreenControlTest, StateBoxFillAndOutline)
{
    struct Case {
        int enabled;
        int link;
        std::wstring ip;
        COLORREF fill;
        COLORREF edge;
    };
    // Connected shows a 0x5A5A5A fill with a green edge; every other case fills and edges the box
    // in a single colour.
    const Case cases[] = {
        {1, 1, L"10.0.0.2", RGB(0x5A, 0x5A, 0x5A), kGreen},
        {1, 0, L"10.0.0.2", kRed, kRed},
        {1, 0, L"", kRed, kRed},
        {0, -2, L"", kYellow, kYellow},
        {0, 1, L"", kRed, kRed},
    };
    for (const Case& c : cases) {
        control->SetValue(Id::NetworkEnabled, c.enabled);
        control->SetValue(Id::LinkState, c.link);
        control->SetValue(Id::IpAddressText, c.ip);
        const auto canvas = Draw();
        // (47, 23) lies inside kStateBox {45, 21, 135, 41}, (45, 21) is its top-left corner and
        // (134, 40) its last pixel, since right and bottom are exclusive; (135, 41) must stay
        // page.
        EXPECT_EQ(canvas->pixel(47, 23), c.fill) << c.enabled << " " << c.link;
        EXPECT_EQ(canvas->pixel(45, 21), c.edge) << c.enabled << " " << c.link;
        EXPECT_EQ(canvas->pixel(134, 40), c.edge) << c.enabled << " " << c.link;
        EXPECT_EQ(canvas->pixel(135, 41), page);
    }
}

TEST_F(TavloStatusScreenControlTest, AddressNumberOnlyWhenTheNetworkIsOn)
{
    // The number is expected in x 100 to 199 on y 51 to 69; the serial area below it stays page
    // until a serial is set.
    const RECT numberArea{100, 51, 200, 70};
    const RECT serialArea{45, 81, 200, 100};
    struct Case {
        int enabled;
        int address;
        bool shown;
    };
    // Address 0 counts as set and is shown; -1, the default, hides the number even with the
    // network on.
    const Case cases[] = {{1, 12, true}, {0, 12, false}, {1, -1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        control->SetValue(Id::NetworkEnabled, c.enabled);
        control->SetValue(Id::TavloAddress, c.address);
        const auto canvas = Draw();
        EXPECT_EQ(CountOthers(*canvas, numberArea, page, page) > 0, c.shown) << c.enabled << " " << c.address;
        EXPECT_EQ(CountOthers(*canvas, serialArea, page, page), 0);
    }
    // Setting a serial makes the serial area paint, where it stayed page in every case above.
    control->SetValue(Id::SerialNumberText, std::wstring(L"A&B-1234"));
    EXPECT_GT(CountOthers(*Draw(), serialArea, page, page), 0);
}

TEST_F(TavloStatusScreenControlTest, DeviceRowsShorterListsAndTheSelectedRow)
{
    SetDevices();
    control->SetValue(Id::SelectedRow, 0);
    // SetValues gives ids 1, 2 and 3 the values 1, 1 and 12 in one call.
    control->SetValues({Id::NetworkEnabled, Id::LinkState, Id::TavloAddress}, std::vector<int>{1, 1, 12});
    control->SetValue(Id::SerialNumberText, L"Q6-004711");
    const auto canvas = Draw();
    // Writes the picture to a file for looking at; no check depends on it.
    canvas->writePng(qiro_testkit::PicturePath(L"tavlo-devices"));
    // Row 0 is 48 px and outlined in yellow on its inner border, rows 1 to 5 are 24 px, each
    // fill leaving its last line to the page.
    EXPECT_EQ(canvas->pixel(235, 44), kOutline);
    // The outline sits on row 0's edges at x 235 and 619 and at y 44 and 90; y 91 is page, row 1's
    // fill starts black at 92 and leaves 115 to the page, and row 5 ends at 210.
    EXPECT_EQ(canvas->pixel(619, 90), kOutline);
    EXPECT_EQ(canvas->pixel(300, 90), kOutline);
    EXPECT_EQ(canvas->pixel(300, 91), page);
    EXPECT_EQ(canvas->pixel(300, 92), kBlack);
    EXPECT_EQ(canvas->pixel(300, 115), page);
    EXPECT_EQ(canvas->pixel(300, 210), kBlack);
    EXPECT_EQ(canvas->pixel(300, 211), page);
    // Rows 0 and 2 hold active text, row 1 grey text, rows 3 to 5 are black and empty.
    auto textIn = [&](int top, int bottom) { return CountOthers(*canvas, RECT{237, top + 1, 364, bottom - 1}, kBlack, kOutline); };
    // textIn starts at x 237, the first column's left edge 235 plus the 2 px inset, and stops
    // before the separator at 235 + 130 = 365; one pixel comes off each row's top and bottom.
    EXPECT_GT(textIn(44, 91), 0);
    EXPECT_GT(textIn(92, 115), 0);
    EXPECT_GT(textIn(116, 139), 0);
    EXPECT_EQ(textIn(140, 163), 0);
    EXPECT_EQ(textIn(188, 211), 0);
    // Row 0 has flag 1, so its text is white; row 1 has flag 0, so its text is grey.
    EXPECT_GT(CountIn(*canvas, RECT{237, 45, 364, 90}, kWhite), 0);
    EXPECT_EQ(CountIn(*canvas, RECT{237, 45, 364, 90}, kGrey90), 0);
    EXPECT_GT(CountIn(*canvas, RECT{237, 93, 364, 115}, kGrey90), 0);
    EXPECT_EQ(CountIn(*canvas, RECT{237, 93, 364, 115}, kWhite), 0);
    // Row 1's second cell: its id 9 entry "AB"; row 2 has none and stays black.
    EXPECT_GT(CountOthers(*canvas, RECT{367, 93, 484, 115}, kBlack, kBlack), 0);
    // Row 2's second cell spans x 367 (365 + 2) up to the separator at 365 + 120 = 485; it has no
    // entry, so it stays black.
    EXPECT_EQ(CountOthers(*canvas, RECT{367, 117, 484, 139}, kBlack, kBlack), 0);
    // White separators after the first and second columns.
    EXPECT_EQ(canvas->pixel(365, 150), kWhite);
    EXPECT_EQ(canvas->pixel(485, 150), kWhite);
}

TEST_F(TavloStatusScreenControlTest, NoSelectedRowDrawsSixEqualRows)
{
    SetDevices();
    // With no selection every row is 24 px: its top y 44 + 24r is black fill and its last y 44 +
    // 24r + 23 is page.
    control->SetValue(Id::SelectedRow, -1);
    const auto canvas = Draw();
    EXPECT_EQ(canvas->count(kOutline), 0);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(canvas->pixel(300, 44 + 24 * r), kBlack) << r;
        EXPECT_EQ(canvas->pixel(300, 44 + 24 * r + 23), page) << r;
    }
}

TEST_F(TavloStatusScreenControlTest, EveryListEmptyDrawsTheFrameAndEmptyRows)
{
    const auto canvas = Draw();
    auto* background = library.imageList(L"SCREEN MENU Function Background");
    auto* frame = library.imageList(L"MENU SYSTEM TAVLO Table Frame");
    // With nothing set, the background and the frame are each drawn once, the frame at (230, 20).
    ASSERT_EQ(background->calls().size(), 1u);
    EXPECT_EQ(background->calls()[0].at.x, 0);
    ASSERT_EQ(frame->calls().size(), 1u);
    EXPECT_EQ(frame->calls()[0].at.x, 230);
    EXPECT_EQ(frame->calls()[0].at.y, 20);
    EXPECT_EQ(canvas->pixel(47, 23), kRed); // "disabled"
    for (int r = 0; r < 6; ++r) {
        // The default selectedRow of 0 keeps row 0 at the tall 44 to 90 even with no data; the
        // others follow in 24-px steps from 92. Only black fill or outline may appear inside each
        // row.
        const int top = r == 0 ? 44 : 92 + 24 * (r - 1);
        const int bottom = r == 0 ? 91 : top + 23;
        EXPECT_EQ(CountOthers(*canvas, RECT{236, top + 1, 619, bottom}, kBlack, kOutline), 0) << r;
    }
}

// A selected row far past either end of the list: the page is what a selection just past the list
// shows, six 24-px rows of data inside the table with none outlined, the scroll bar's thumb inside
// its bar at that end, and nothing painted past the control.
TEST_F(TavloStatusScreenControlTest, ExtremeSelectedRowsKeepTheScrollBarAndRowsInside)
{
    std::vector<std::wstring> names;
    // Twenty active rows, more than the six shown, so the window and the thumb must move to an
    // end.
    for (int i = 0; i < 20; ++i) names.push_back(L"Device " + std::to_wstring(i));
    control->SetValue(Id::FirstColumnTexts, names);
    control->SetValue(Id::RowActiveFlags, std::vector<int>(20, 1));
    control->SetValue(Id::ColumnWidths, std::vector<int>{130, 120, 135});
    const RECT bar{628, 19, 673, 210};
    // 0x7FFFFFFF must draw exactly like selecting 20, one past the last row, and the lowest int
    // exactly like -1.
    const struct {
        int selected;
        int justPast;
        RECT farHalf; // the half of the bar away from the end the thumb is at
    } cases[] = {{0x7FFFFFFF, 20, {628, 19, 673, 115}}, {-0x7FFFFFFF - 1, -1, {628, 115, 673, 210}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected row " << c.selected);
        control->SetValue(Id::SelectedRow, c.selected);
        const auto canvas = Draw();
        // Exactly kHeight pixels stay unpainted, one column's worth, which the message places past
        // the right edge.
        EXPECT_EQ(canvas->count(qiro_testkit::kUnpainted), kHeight) << "only the column past the right edge";
        EXPECT_EQ(canvas->count(kOutline), 0);
        for (int r = 0; r < 6; ++r) {
            const int top = 44 + 24 * r;
            EXPECT_EQ(canvas->pixel(300, top), kBlack) << r;
            EXPECT_EQ(canvas->pixel(300, top + 23), page) << r;
            EXPECT_GT(CountIn(*canvas, RECT{237, top, 364, top + 23}, kWhite), 0) << "row " << r << "'s name";
        }
        // Six 24-px rows end at 44 + 24 * 6 - 1 = 187, so black from y 188 down in the table's x
        // range would be a seventh row.
        EXPECT_EQ(CountIn(*canvas, RECT{235, 188, 620, kHeight}, kBlack), 0) << "a row below the sixth";
        EXPECT_GT(canvas->count(kThumb), 0);
        // The bar spans x 628 to 672 and y 19 to 209; every thumb pixel must lie inside it.
        EXPECT_EQ(canvas->count(kThumb, bar), canvas->count(kThumb)) << "a thumb outside its scroll bar";
        // The thumb sits at the end the selection points to, so the other half of the bar stays
        // free of it.
        EXPECT_EQ(CountIn(*canvas, c.farHalf, kThumb), 0);
        control->SetValue(Id::SelectedRow, c.justPast);
        const auto justPast = Draw();
        // The compared area reaches kWidth + 1, so the column past the right edge is compared too.
        const auto difference = qiro_testkit::FirstDifference(*canvas, *justPast, RECT{0, 0, kWidth + 1, kHeight});
        EXPECT_FALSE(difference.has_value()) << "first at " << difference->x << "," << difference->y;
    }
}

// Tables stay inside their rectangle (235..620): whatever widths the host sends, the page left
// and right of the table is painted exactly as with widths that fit.
TEST_F(TavloStatusScreenControlTest, BadColumnWidthsPaintNothingOutsideTheTable)
{
    control->SetValue(Id::NetworkEnabled, 1);
    control->SetValue(Id::LinkState, 1);
    control->SetValue(Id::ColumnTitles, std::vector<std::wstring>{L"Device", L"Serial", L"Version"});
    control->SetValue(Id::FirstColumnTexts, std::vector<std::wstring>{L"FOH with a long name", L"Stage", L"Monitor"});
    control->SetValue(Id::SecondColumnTexts, std::vector<std::wstring>{L"SN-0012345678A", L"AB", L"CD"});
    control->SetValue(Id::ThirdColumnTexts,
                      std::vector<std::wstring>{L"1.2 and a long text that runs on and on across the page",
                                                L"2.0 and a long text that runs on and on", L"3.0"});
    control->SetValue(Id::RowActiveFlags, std::vector<int>{1, 0, 1});
    control->SetValue(Id::SelectedRow, 1);
    // These widths sum to exactly the table's 385 px and give the reference picture every case is
    // compared with.
    control->SetValue(Id::ColumnWidths, std::vector<int>{130, 120, 135});
    const auto fitting = Draw();
    const RECT tableColumns{235, 0, 620, kHeight};

    const struct {
        const char* what;
        std::vector<int> widths;
    } cases[] = {
        {"summing past the table's 385 px", {150, 110, 400}},
        {"one column far too wide", {130, 120, 100000}},
        {"a first width below 0", {-300, 200, 200}},
        {"a middle width below 0", {100, -50, 200}},
        {"widths of 0", {0, 200, 100}},
        {"the lowest int", {-0x7FFFFFFF - 1, 100, 100}},
        {"the largest ints", {10, 0x7FFFFFFF, 0x7FFFFFFF, 5}},
    };
    // Each case replaces only the widths; every other parameter stays as it was for the reference.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        control->SetValue(Id::ColumnWidths, c.widths);
        const auto canvas = Draw();
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool inTable = x >= tableColumns.left && x < tableColumns.right;
                // Only the first three differing pixels are reported by position; the count still
                // covers all of them.
                if (!inTable && canvas->pixel(x, y) != fitting->pixel(x, y) && ++differing <= 3) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") painted outside the table";
                }
            }
        }
        EXPECT_EQ(differing, 0);
        // What fits is still drawn: the header's first title and the first row's texts.
        EXPECT_GT(CountOthers(*canvas, RECT{235, 45, 620, 90}, kBlack, kOutline), 0);
    }
}

TEST_F(TavloStatusScreenControlTest, ATextCutAtTheTablesRightEdgeStillShowsItsStart)
{
    control->SetValue(Id::FirstColumnTexts, std::vector<std::wstring>{L"FOH"});
    control->SetValue(Id::ThirdColumnTexts,
                      std::vector<std::wstring>{L"1.2 and a long text that runs on and on across the page"});
    control->SetValue(Id::RowActiveFlags, std::vector<int>{1});
    control->SetValue(Id::SelectedRow, -1);
    control->SetValue(Id::ColumnWidths, std::vector<int>{150, 110, 400});
    const auto canvas = Draw();
    // The third cell starts at 235 + 150 + 110 + 2 and is cut at 620: white text in that part.
    EXPECT_GT(CountIn(*canvas, RECT{497, 45, 620, 67}, kWhite), 0);
    // Between the table's right edge at 620 and the bar at 628 nothing differs from the page,
    // because the long text is cut at 620.
    EXPECT_EQ(CountOthers(*canvas, RECT{620, 44, 628, 68}, page, page), 0);
}

TEST(TavloStatusScreenLibrary, CreateControlMakesTheScreen)
{
    FakeResourceLibrary library;
    library.setColour(L"Black", kBlack);
    // Loads the built library by its file name and makes the control through CreateControl rather
    // than constructing the class.
    qiro_testkit::LoadedControl control(L"QiroTavloStatusScreenControl.dll", &library);
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->SetValue(Id::FirstColumnTexts, std::vector<std::wstring>{L"one"}));
    // A selection past the single row is still accepted, and values are set before Initialise.
    EXPECT_TRUE(control->SetValue(Id::SelectedRow, 3));
    // Ids 13 and 0 lie outside the table and text is the wrong kind for id 1, so all three are
    // refused.
    EXPECT_FALSE(control->SetValue(13, 1));
    EXPECT_FALSE(control->SetValue(0, 1));
    EXPECT_FALSE(control->SetValue(Id::NetworkEnabled, L"text"));
    control->Initialise(kWidth, kHeight);
    // The canvas starts magenta, so black at (300, 50) can only come from the control painting row
    // 0's fill.
    Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    EXPECT_EQ(canvas.pixel(300, 50), kBlack) << "the first device row";
}

} // namespace

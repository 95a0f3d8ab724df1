/*
 * Tests the pure state functions behind IsolationCopyFrame, and then the frame's drawing against
 * fake resources. FrameStateOf and IconStateOf turn copy and isolation counts into small state
 * numbers. FrameIconImage maps a frame state, an icon state and an icon kind to an image index or
 * to none. The fixture gives a FakeResourceLibrary named colours and one image list, then resets
 * and initialises the frame. Each drawing case sets the state, fills, draws an icon and checks the
 * fill colour and the recorded image-list call.
 */
#include "qiro/drawing/IsolationCopyFrame.h"
#include "qiro/drawing/IsolationCopyState.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::drawing;
using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;

// -1 converted to unsigned is UINT_MAX. The tables show such a count behaves like any count above
// the small ones: copy UINT_MAX with isolation 0 gives state 1, just like copy 2 or 3.
constexpr unsigned kNegative = static_cast<unsigned>(-1);

TEST(IsolationCopyState, FrameStateTable)
{
    const struct {
        unsigned copy, isolation;
        int state;
    } cases[] = {
        {0, 0, 0}, {0, 1, 4}, {0, 2, 3}, {0, 9, 3}, {1, 0, 2}, {1, 1, 2}, {2, 0, 1}, {3, 0, 1}, {3, 1, 1},
        {1, 2, 5}, {3, 7, 5}, {kNegative, 0, 1}, {0, kNegative, 3}, {kNegative, kNegative, 5},
    };
    // From the rows: with no copies, isolation 0, 1, and 2 or more give states 0, 4 and 3. With
    // isolation at most 1, copy 1 gives 2 and copy 2 or more gives 1. Any copies with isolation 2
    // or more give 5.
    for (const auto& c : cases) EXPECT_EQ(FrameStateOf(c.copy, c.isolation), c.state) << c.copy << "," << c.isolation;
}

TEST(IsolationCopyState, IconStateTable)
{
    const struct {
        unsigned copy, isolation;
        int icon;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 5, 2}, {1, 5, 1}, {1, 0, 1}, {2, 0, 2}, {kNegative, 1, 2}};
    // A copy count of 1 gives icon state 1 whatever the isolation, and a larger copy count gives
    // 2. With no copies, isolation 0, 1, and more give 0, 1 and 2.
    for (const auto& c : cases) EXPECT_EQ(IconStateOf(c.copy, c.isolation), c.icon) << c.copy << "," << c.isolation;
}

TEST(IsolationCopyState, IconImageTable)
{
    const struct {
        int state, iconState, kind;
        std::optional<int> image;
    } cases[] = {
        {2, 0, 2, 1}, {2, 0, 1, 0}, {2, 0, 3, std::nullopt}, {5, 2, 2, 1}, {5, 0, 0, std::nullopt},
        {4, 2, 1, 3}, {4, 1, 2, 2}, {4, 0, 1, std::nullopt}, {0, 2, 1, std::nullopt}, {1, 2, 2, std::nullopt},
        {3, 1, 1, std::nullopt},
    };
    // In these rows only frame states 2, 4 and 5 yield an image. Kinds 0 and 3 give none, and
    // state 4 also gives none when its icon state is 0.
    for (const auto& c : cases) {
        EXPECT_EQ(FrameIconImage(c.state, c.iconState, c.kind), c.image) << c.state << "," << c.iconState << "," << c.kind;
    }
}

class IsolationCopyFrameTest : public testing::Test {
protected:
    IsolationCopyFrameTest()
    {
        library.setColour(L"Black", RGB(1, 1, 1));
        library.setColour(L"Copy Paste Dirty Yellow", RGB(200, 180, 0));
        library.setColour(L"IsolationBorder", RGB(0, 90, 200));
        icons = &library.addImageList(L"Iso Trim Copy", 10, 10, 4);
        // The colours and the image list are registered before Init because Init fetches them from
        // the library, as the next test's recorded names show.
        frame.Reset();
        frame.Init(&library);
    }

    FakeResourceLibrary library;
    qiro_testkit::RecordingImageList* icons = nullptr;
    IsolationCopyFrame frame;
};

TEST_F(IsolationCopyFrameTest, InitFetchesItsResourcesInOrder)
{
    // Field Dark is fetched although the fixture never set it. Its expected value is whatever the
    // fake library derives for an unset name, and the order of the fetches is checked too.
    EXPECT_EQ(library.colourNames(),
              (std::vector<std::wstring>{L"Field Dark", L"Copy Paste Dirty Yellow", L"IsolationBorder", L"Black"}));
    EXPECT_EQ(library.imageListNames(), (std::vector<std::wstring>{L"Iso Trim Copy"}));
    EXPECT_EQ(frame.FieldDark(), FakeResourceLibrary::DerivedColour(L"Field Dark"));
}

TEST_F(IsolationCopyFrameTest, FillAndIconPerState)
{
    const struct {
        unsigned copy, isolation;
        COLORREF fill;
        int kind;
        int image; // -1: no icon
    } cases[] = {
        {0, 0, RGB(1, 1, 1), 1, -1},      {3, 0, RGB(200, 180, 0), 1, -1}, {1, 0, RGB(1, 1, 1), 2, 1},
        {1, 0, RGB(1, 1, 1), 3, -1},      {0, 2, RGB(0, 90, 200), 1, -1},  {0, 1, RGB(1, 1, 1), 1, 2},
        {3, 7, RGB(0, 90, 200), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copy << "," << c.isolation << " kind " << c.kind);
        frame.SetState(c.copy, c.isolation);
        frame.SetIconState(c.copy, c.isolation);
        // Clearing the recording between cases makes each case see only its own DrawIcon call.
        icons->clear();
        Canvas canvas(40, 40, RGB(50, 60, 70));
        frame.Fill(canvas.dc(), RECT{0, 0, 40, 30});
        // Only the top 30 rows are filled, so exactly 40 * 30 pixels take the fill colour, which
        // differs from the background.
        EXPECT_EQ(canvas.count(c.fill), 40 * 30);
        frame.DrawIcon(canvas.dc(), 5, 6, c.kind);
        if (c.image < 0) {
            EXPECT_TRUE(icons->calls().empty());
        } else {
            ASSERT_EQ(icons->calls().size(), 1u);
            // The icon is drawn plainly, at the given point, with style 0.
            EXPECT_EQ(icons->calls()[0].kind, DrawKind::Plain);
            EXPECT_EQ(icons->calls()[0].index, c.image);
            EXPECT_EQ(icons->calls()[0].at.x, 5);
            EXPECT_EQ(icons->calls()[0].at.y, 6);
            EXPECT_EQ(icons->calls()[0].style, 0u);
        }
    }
}

// With no image list in the library, DrawIcon leaves all 400 pixels at the background colour.
TEST(IsolationCopyFrameWithoutIcons, DrawsNoIcon)
{
    FakeResourceLibrary library;
    IsolationCopyFrame frame;
    frame.Reset();
    frame.Init(&library);
    frame.SetState(1, 0);
    Canvas canvas(20, 20, RGB(50, 60, 70));
    frame.DrawIcon(canvas.dc(), 0, 0, 2);
    EXPECT_EQ(canvas.count(RGB(50, 60, 70)), 400);
}

} // namespace

/*
 * Tests the testkit's fakes. FakeResourceLibrary returns colours that were set as given, gives
 * each unknown colour name its own stable derived colour, returns one font handle per name and
 * null for unknown image lists. It records every name asked for, in order and with repeats. Its
 * recording image list fills each drawn frame with that frame's colour and writes the frame number
 * in black at the bottom right. It records every draw call, and an index past the strip draws
 * nothing. A strip wider than 32767 pixels still draws its last frame.
 */
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"

#include <gtest/gtest.h>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::DrawKind;
using qiro_testkit::FakeResourceLibrary;

TEST(FakeResourceLibrary, RecordsEveryNameAndGivesEachColourItsOwn)
{
    FakeResourceLibrary library;
    library.setColour(L"Black", RGB(0, 0, 0));
    EXPECT_EQ(library.GetColor(L"Black"), RGB(0, 0, 0));
    const COLORREF a = library.GetColor(L"Field Bright");
    const COLORREF b = library.GetColor(L"Field Dark");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, library.GetColor(L"Field Bright"));
    EXPECT_NE(library.GetFont(L"Value"), nullptr);
    EXPECT_EQ(library.GetFont(L"Value"), library.GetFont(L"Value"));
    EXPECT_EQ(library.GetImageList(L"Unknown"), nullptr);
    EXPECT_EQ(library.colourNames(),
              (std::vector<std::wstring>{L"Black", L"Field Bright", L"Field Dark", L"Field Bright"}));
    // Three requests were made, at 476 and twice at 477, all for "Value".
    EXPECT_EQ(library.fontNames().size(), 3u);
    EXPECT_EQ(library.imageListNames(), std::vector<std::wstring>{L"Unknown"});
    EXPECT_TRUE(library.asked(L"Unknown"));
    EXPECT_FALSE(library.asked(L"Never"));
}

TEST(RecordingImageList, DrawsNumberedFramesAndRecordsCalls)
{
    FakeResourceLibrary library;
    auto& list = library.addImageList(L"Knob", 24, 12, 16);
    qiro::ImageList* asked = library.GetImageList(L"Knob");
    ASSERT_EQ(asked, &list);
    Canvas canvas(60, 20, RGB(1, 1, 1));
    asked->DrawImageAlpha(canvas.dc(), 12, POINT{2, 3});
    asked->DrawImage(canvas.dc(), 16, POINT{30, 3}, 0); // outside the strip
    canvas.writePng(qiro_testkit::PicturePath(L"recording-image-list"));
    ASSERT_EQ(list.calls().size(), 2u);
    EXPECT_EQ(list.calls()[0].kind, DrawKind::Alpha);
    EXPECT_EQ(list.calls()[1].index, 16);
    EXPECT_EQ(canvas.pixel(2, 3), list.FrameColour(12));
    EXPECT_EQ(canvas.pixel(25, 3), list.FrameColour(12));
    EXPECT_EQ(canvas.pixel(26, 3), RGB(1, 1, 1));
    // Only one 24 × 12 frame changed pixels, which shows that index 16, past the 16-frame strip,
    // drew nothing although it was recorded.
    EXPECT_EQ(canvas.count(RGB(1, 1, 1)), 60 * 20 - 24 * 12);
    // The number "12" in black at the frame's bottom right.
    const auto digits = canvas.boundingBox(RGB(0, 0, 0));
    ASSERT_TRUE(digits.has_value());
    // The frame at (2, 3) spans x 2 to 25 and y 3 to 14. The digits end 3 pixels inside its right
    // edge, at 23, and 2 inside its bottom, at 13.
    EXPECT_EQ(digits->right, 2 + 24 - 3);
    EXPECT_EQ(digits->bottom, 3 + 12 - 2);
    // Two digits give a width of 7, compared with 11 for three digits below.
    EXPECT_EQ(digits->right - digits->left, 7);
    EXPECT_NE(list.FrameColour(3), list.FrameColour(4));
}

TEST(RecordingImageList, AStripWiderThan32767PixelsDrawsItsLastFrame)
{
    FakeResourceLibrary library;
    // 520 frames × 64 = 33280 pixels, past the 32767 limit named in the test.
    auto& list = library.addImageList(L"Gain", 64, 64, 520); // 33280 px wide
    Canvas canvas(80, 80, RGB(1, 1, 1));
    list.DrawImage(canvas.dc(), 519, POINT{8, 8}, 0);
    // The frame's colour, less the black number "519" at its bottom right.
    EXPECT_EQ(canvas.count(list.FrameColour(519), RECT{8, 8, 72, 72}), 64 * 64 - canvas.count(RGB(0, 0, 0)));
    EXPECT_GT(canvas.count(RGB(0, 0, 0)), 0);
    EXPECT_EQ(canvas.count(RGB(1, 1, 1)), 80 * 80 - 64 * 64);
    const auto digits = canvas.boundingBox(RGB(0, 0, 0));
    ASSERT_TRUE(digits.has_value());
    EXPECT_EQ(digits->right, 8 + 64 - 3);
    EXPECT_EQ(digits->right - digits->left, 11); // three digits
}

} // namespace

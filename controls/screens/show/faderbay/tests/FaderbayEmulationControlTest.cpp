/*
 * Drives the whole control through the test kit. A fake resource library holds recording image
 * lists, values are set by parameter id, and the control paints onto a canvas. Checks then read
 * back the recorded image calls (index and position) and individual pixels. The fixture registers
 * every list under the name the control looks up before building the control. Draw clears the
 * recordings first, so each check sees exactly one paint. Separate tests cover a library with no
 * lists and the control loaded from its DLL.
 */
#include "QiroFaderbayEmulationControl.h"

#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/LoadedControl.h"
#include "qiro_testkit/ParameterTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qiro_testkit::Canvas;
using qiro_testkit::DrawCall;
using qiro_testkit::FakeResourceLibrary;
using qiro_testkit::RecordingImageList;
using Id = qiro::faderbay::FaderbayId;

constexpr int kWidth = 100;
constexpr int kHeight = 540;
constexpr COLORREF kEven = RGB(0x30, 0x30, 0x38);
constexpr COLORREF kOdd = RGB(0x48, 0x48, 0x50);
constexpr COLORREF kRingLed = RGB(0xFF, 0xC0, 0x00);

class FaderbayEmulationControlTest : public testing::Test {
public: // the lit-value table names the recording lists by member
    FaderbayEmulationControlTest()
    {
        library.setColour(L"Emulation Fader Window Background Even", kEven);
        library.setColour(L"Emulation Fader Window Background Odd", kOdd);
        library.setColour(L"Emulation Led Ring Led Yellow", kRingLed);
        library.setFont(L"Emulation Display", L"Liberation Sans", 13, true);
        ring = &library.addImageList(L"Emulation Led Ring Empty", 80, 70, 2, false);
        pre = &library.addImageList(L"Emulation Led PRE", 20, 8, 4, false);
        muteSafe = &library.addImageList(L"Emulation Led Mute Safe", 20, 8, 4, false);
        on = &library.addImageList(L"Emulation On Button", 46, 26, 6, false);
        soloSel = &library.addImageList(L"Emulation SOLO SEL Button", 64, 30, 6, false);
        small = &library.addImageList(L"Emulation Button Small", 31, 31, 6, false);
        lcd = &library.addImageList(L"Emulation LCD Display", 78, 32, 2, false);
        muteVcaDisplay = &library.addImageList(L"Emulation Mute VCA Display", 20, 95, 2, false);
        muteVcaLed = &library.addImageList(L"Emulation Mute VCA Led", 8, 8, 3, false);
        scales = &library.addImageList(L"Emulation Fader Scales", 60, 250, 2, false);
        fader = &library.addImageList(L"Emulation Fader", 40, 56, 1, false);
        // Built last because the constructor looks up the font and two image lists at that point.
        control = std::make_unique<QiroFaderbayEmulationControl>(&library);
        control->Initialise(kWidth, kHeight);
    }

    std::unique_ptr<Canvas> Draw()
    {
        // Recording lists keep calls across paints, so they are emptied before each draw.
        for (RecordingImageList* list : {ring, pre, muteSafe, on, soloSel, small, lcd, muteVcaDisplay, muteVcaLed,
                                         scales, fader}) {
            list->clear();
        }
        return qiro_testkit::DrawOnCanvas(*control, kWidth, kHeight);
    }

    // An ASSERT failure here returns only from this helper, and the caller's test then goes on.
    static void ExpectOneCall(const RecordingImageList& list, int index, int x, int y, const char* what)
    {
        ASSERT_EQ(list.calls().size(), 1u) << what;
        EXPECT_EQ(list.calls()[0].index, index) << what;
        EXPECT_EQ(list.calls()[0].at.x, x) << what;
        EXPECT_EQ(list.calls()[0].at.y, y) << what;
    }

    FakeResourceLibrary library;
    RecordingImageList* ring;
    RecordingImageList* pre;
    RecordingImageList* muteSafe;
    RecordingImageList* on;
    RecordingImageList* soloSel;
    RecordingImageList* small;
    RecordingImageList* lcd;
    RecordingImageList* muteVcaDisplay;
    RecordingImageList* muteVcaLed;
    RecordingImageList* scales;
    RecordingImageList* fader;
    std::unique_ptr<QiroFaderbayEmulationControl> control;
};

TEST_F(FaderbayEmulationControlTest, TakesExactlyTheIdsAndKindsOfItsTable)
{
    qiro_testkit::ParameterTable table;
    // Ids 1 to 28 and 30 are accepted, and id 3 is the only text id.
    table.accepted = qiro_testkit::IdRanges({{1, 28}, {30, 30}});
    table.stringIds = {3};
    qiro_testkit::ExpectParameterTable(qiro_testkit::ControlSetter(*control), table);
}

TEST_F(FaderbayEmulationControlTest, EvenAndOddStripsUseTheirImageSets)
{
    struct Case {
        int strip;
        COLORREF background;
        int base;   // image of two-image lists
        int onBase; // ON and SOLO/SEL
        int pre;    // PRE and mute-safe image when not lit
    };
    // Negative indices follow the signed remainder: -1 uses the odd set and -2 the even one. Odd
    // strips use index 1 for two-image lists, 3 for ON and SOLO/SEL, and 2 for the unlit LEDs.
    const Case cases[] = {{0, kEven, 0, 0, 0}, {1, kOdd, 1, 3, 2}, {-1, kOdd, 1, 3, 2}, {-2, kEven, 0, 0, 0}};
    for (const Case& c : cases) {
        control->SetValue(Id::StripIndex, c.strip);
        const auto canvas = Draw();
        EXPECT_EQ(canvas->pixel(5, 300), c.background) << c.strip;
        ExpectOneCall(*ring, c.base, 10, 0, "ring");
        ExpectOneCall(*pre, c.pre, 27, 165, "PRE");
        ExpectOneCall(*muteSafe, c.pre, 62, 218, "mute safe");
        ExpectOneCall(*on, c.onBase, 27, 185, "ON");
        ExpectOneCall(*soloSel, c.onBase, 18, 498, "SOLO/SEL");
        ExpectOneCall(*lcd, c.base, 11, 120, "LCD");
        ExpectOneCall(*muteVcaDisplay, c.base, 60, 370, "mute/VCA display");
        ExpectOneCall(*scales, c.base, 15, 234, "scales");
        // "F" and "ISO", neither lit: the white small image of the set.
        ASSERT_EQ(small->calls().size(), 2u);
        // Unlit F and ISO use RECTSMALL_WHITE_DARK (0) on even strips and RECTSMALL_WHITE_LIGHT
        // (3) on odd ones. F at x 11 is recorded before ISO at x 57.
        EXPECT_EQ(small->calls()[0].index, c.base * 3);
        EXPECT_EQ(small->calls()[0].at.x, 11);
        EXPECT_EQ(small->calls()[1].at.x, 57);
        EXPECT_EQ(small->calls()[1].index, c.base * 3);
    }
}

TEST_F(FaderbayEmulationControlTest, LitValuesPickTheirImages)
{
    struct Case {
        std::int16_t id;
        int value;
        // A pointer to member lets each case name the fixture list it inspects.
        RecordingImageList* FaderbayEmulationControlTest::*list;
        std::size_t call;
        int index;
    };
    // A value of 2 counts as unlit. The lit F uses RECTSMALL_YELLOW_DARK (2), and ISO, the second
    // small-list call, uses RECTSMALL_RED_DARK (1).
    const Case cases[] = {
        {Id::PreLit, 1, &FaderbayEmulationControlTest::pre, 0, 1},
        {Id::PreLit, 2, &FaderbayEmulationControlTest::pre, 0, 0},
        {Id::MuteSafeLit, 1, &FaderbayEmulationControlTest::muteSafe, 0, 1},
        {Id::FLit, 1, &FaderbayEmulationControlTest::small, 0, 2},  // RECTSMALL_YELLOW_DARK
        {Id::FLit, 2, &FaderbayEmulationControlTest::small, 0, 0},
        {Id::IsoLit, 1, &FaderbayEmulationControlTest::small, 1, 1},  // RECTSMALL_RED_DARK
    };
    for (const Case& c : cases) {
        control->SetValue(c.id, c.value);
        Draw();
        const RecordingImageList& list = *(this->*c.list);
        ASSERT_GT(list.calls().size(), c.call);
        EXPECT_EQ(list.calls()[c.call].index, c.index) << c.id << "=" << c.value;
        // Each case resets its value so the next one starts from an unlit strip.
        control->SetValue(c.id, 0);
    }
    // With both states on, the first state wins (image 1). Clearing the first leaves the second
    // alone, giving image 2.
    control->SetValues({Id::OnGreen, Id::OnRed, Id::SoloSelSecondState, Id::SoloSelFirstState},
                       std::vector<int>{1, 1, 1, 1});
    Draw();
    EXPECT_EQ(on->calls()[0].index, 1);
    EXPECT_EQ(soloSel->calls()[0].index, 1);
    control->SetValues({Id::OnGreen, Id::SoloSelFirstState}, std::vector<int>{0, 0});
    Draw();
    EXPECT_EQ(on->calls()[0].index, 2);
    EXPECT_EQ(soloSel->calls()[0].index, 2);
}

TEST_F(FaderbayEmulationControlTest, MuteVcaLedsByGroup)
{
    // Group place 3 set in both groups gives a purple LED at 377 + 3 * 11 = 410. Place 0 in group
    // A alone gives blue at 377, and the last place in group B gives red at 454. Calls come in
    // place order.
    control->SetValue(Id::GroupAFirst + 3, 1);
    control->SetValue(Id::GroupBFirst + 3, 1);
    control->SetValue(Id::GroupAFirst, 1);
    control->SetValue(Id::GroupBLast, 1);
    Draw();
    const auto& calls = muteVcaLed->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].index, 1); // blue at the first place
    EXPECT_EQ(calls[0].at.y, 377);
    EXPECT_EQ(calls[1].index, 2); // purple
    EXPECT_EQ(calls[1].at.x, 66);
    EXPECT_EQ(calls[1].at.y, 410);
    EXPECT_EQ(calls[2].index, 0); // red at the last place
    EXPECT_EQ(calls[2].at.y, 454);
}

TEST_F(FaderbayEmulationControlTest, FaderKnobAndStripe)
{
    // Positions are clamped into 0 to 519: -5 draws like 0 (top 432) and 600 like 519 (top 239).
    const std::pair<int, int> positions[] = {{-5, 432}, {600, 239}, {260, 336}};
    for (const auto& [position, top] : positions) {
        control->SetValue(Id::FaderPosition, position);
        Draw();
        ExpectOneCall(*fader, 0, 18, top, "fader");
    }
    const std::pair<int, COLORREF> stripes[] = {{1 + 8, RGB(255, 127, 0)}, {2 + 8, RGB(0, 127, 0)}, {4, RGB(0, 0, 255)}};
    control->SetValue(Id::FaderPosition, 519); // knob well above the probed part of the stripe
    for (const auto& [bits, colour] : stripes) {
        control->SetValue(Id::FaderStripeColourBits, bits);
        const auto canvas = Draw();
        // Pixels at x 34 and 36 fall inside the stripe, while x 37 lies beyond its right edge.
        EXPECT_EQ(canvas->pixel(34, 469), colour) << bits;
        EXPECT_EQ(canvas->pixel(36, 300), colour) << bits;
        EXPECT_NE(canvas->pixel(37, 469), colour) << bits;
    }
}

TEST_F(FaderbayEmulationControlTest, LedRingMask)
{
    // Probe a pixel well inside each segment: the mean of its four corners.
    auto inside = [](int segment) {
        // The fifth point repeats the first, so the mean of the first four lies inside the
        // quadrilateral.
        const auto& s = qiro::faderbay::LedRingSegments()[segment];
        return POINT{(s[0].x + s[1].x + s[2].x + s[3].x) / 4, (s[0].y + s[1].y + s[2].y + s[3].y) / 4};
    };
    // -1 suppresses the ring: no image call and no lit pixel.
    control->SetValue(Id::LedRingMask, -1);
    auto canvas = Draw();
    EXPECT_TRUE(ring->calls().empty());
    EXPECT_EQ(canvas->count(kRingLed), 0);

    control->SetValue(Id::LedRingMask, 0);
    canvas = Draw();
    EXPECT_EQ(ring->calls().size(), 1u);
    EXPECT_EQ(canvas->count(kRingLed), 0);

    // 0x1FFFFF sets bits 0 to 20, one per segment, so all 21 are lit.
    control->SetValue(Id::LedRingMask, 0x1FFFFF);
    canvas = Draw();
    for (int i = 0; i < 21; ++i) {
        const POINT p = inside(i);
        EXPECT_EQ(canvas->pixel(p.x, p.y), kRingLed) << "segment " << i;
    }

    control->SetValue(Id::LcdText, L"A&B");
    control->SetValue(Id::FLit, 1);
    control->SetValue(Id::FaderPosition, 300);
    canvas = Draw();
    // Writes the lit strip as a picture for visual inspection. Nothing is asserted on it.
    canvas->writePng(qiro_testkit::PicturePath(L"faderbay-lit-ring"));
    // Bit 25 lies past the last segment and lights nothing, so only segment 10 is coloured. Its
    // lit pixels stay within x 47 to 53, and segment 10's polygon spans x 47 to 52.
    control->SetValue(Id::LedRingMask, (1 << 10) | (1 << 25));
    canvas = Draw();
    EXPECT_EQ(canvas->pixel(inside(10).x, inside(10).y), kRingLed);
    EXPECT_NE(canvas->pixel(inside(0).x, inside(0).y), kRingLed);
    EXPECT_NE(canvas->pixel(inside(20).x, inside(20).y), kRingLed);
    const auto lit = canvas->boundingBox(kRingLed);
    ASSERT_TRUE(lit.has_value());
    EXPECT_GE(lit->left, 47);
    EXPECT_LE(lit->right, 53);
}

TEST_F(FaderbayEmulationControlTest, LcdShowsTheFirstSixCharacters)
{
    // The control's LCD text box, probed with a two-pixel margin all round.
    const RECT lcdText{20, 129, 80, 143};
    auto textPixels = [&](const std::wstring& text) {
        control->SetValue(Id::LcdText, text);
        const auto canvas = Draw();
        std::vector<COLORREF> pixels;
        for (int y = lcdText.top - 2; y < lcdText.bottom + 2; ++y) {
            for (int x = lcdText.left - 2; x < lcdText.right + 2; ++x) pixels.push_back(canvas->pixel(x, y));
        }
        return pixels;
    };
    const auto eight = textPixels(L"ABCDEFGH");
    // Eight characters paint the same pixels as their first six because the text is cut at six.
    // Five characters, or none, paint differently.
    EXPECT_EQ(eight, textPixels(L"ABCDEF"));
    EXPECT_NE(eight, textPixels(L"ABCDE"));
    EXPECT_NE(eight, textPixels(L""));
}

// No image list is registered, yet the background and the bevel must still be painted. Values that
// would light LEDs, move the fader and fill the ring are set so that every drawing path runs
// against missing lists.
TEST(FaderbayEmulationControlEmpty, EveryListMissingDrawsTheFrame)
{
    FakeResourceLibrary library;
    library.setColour(L"Emulation Fader Window Background Even", kEven);
    QiroFaderbayEmulationControl control(&library);
    control.Initialise(kWidth, kHeight);
    control.SetValues({Id::GroupAFirst, Id::GroupBFirst, Id::FaderPosition, Id::LedRingMask},
                      std::vector<int>{1, 1, 300, 0x1FFFFF});
    control.SetValue(Id::LcdText, L"LONGNAME");
    // The canvas is one pixel wider than the control and pre-filled with a colour the control
    // never paints.
    Canvas canvas(kWidth + 1, kHeight, RGB(255, 0, 255));
    control.Draw(canvas.dc(), kWidth, kHeight, false);
    // The bevel's left edge colour at both top and bottom, then black at its right edge.
    EXPECT_EQ(canvas.pixel(0, 0), RGB(0xAB, 0xAB, 0xAB));
    EXPECT_EQ(canvas.pixel(0, kHeight - 2), RGB(0xAB, 0xAB, 0xAB));
    EXPECT_EQ(canvas.pixel(kWidth - 1, 200), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(5, 300), kEven);
}

TEST(FaderbayEmulationLibrary, CreateControlMakesTheStrip)
{
    FakeResourceLibrary library;
    library.setColour(L"Emulation Fader Window Background Odd", kOdd);
    // Loads the control from its DLL with the fake library.
    qiro_testkit::LoadedControl control(L"QiroFaderbayEmulationControl.dll", &library);
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->SetValue(Id::StripIndex, 1));
    EXPECT_TRUE(control->SetValue(Id::LcdText, L"VOX"));
    // Id 29 is refused, and so is an integer sent to the text id.
    EXPECT_FALSE(control->SetValue(29, 1));
    EXPECT_FALSE(control->SetValue(Id::LcdText, 1));
    // The strip index set before Initialise still selects the odd background.
    control->Initialise(kWidth, kHeight);
    Canvas canvas(kWidth + 1, kHeight, RGB(255, 0, 255));
    control->Draw(canvas.dc(), kWidth, kHeight, false);
    EXPECT_EQ(canvas.pixel(5, 300), kOdd);
}

} // namespace

/*
 * Tests the pure helpers the control's painting relies on. They cover how SetFaderbayParameter
 * accepts, refuses and stores each id, and strip parity. They also cover the fader knob top and
 * stripe colour, the ON and SOLO/SEL image choice, LCD truncation, mute/VCA LED naming, and the
 * LED ring polygons with their mask bits. Each case pins an exact input and output, so any change
 * to these rules shows up here.
 */
#include "FaderbayStrip.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qiro::faderbay;

TEST(FaderbayStrip, ParameterTable)
{
    FaderbayParameters p;
    const std::wstring text = L"KICK IN";
    // Id 3 takes only text. A refused call leaves every field unchanged, so fLit is still 0 after
    // the text sent to id 1.
    EXPECT_TRUE(SetFaderbayParameter(p, 3, qiro::ValueCell(text)));
    EXPECT_EQ(p.lcdText, text);
    EXPECT_FALSE(SetFaderbayParameter(p, 3, qiro::ValueCell(4)));
    EXPECT_FALSE(SetFaderbayParameter(p, 1, qiro::ValueCell(text)));
    EXPECT_EQ(p.fLit, 0);
    // Ids 0, 29, 31 and -1 are outside the table.
    for (const std::int16_t unknown : {0, 29, 31, -1}) EXPECT_FALSE(SetFaderbayParameter(p, unknown, qiro::ValueCell(1)));

    struct Case {
        std::int16_t id;
        int value;
        int FaderbayParameters::*member;
        int stored;
    };
    // Values are stored as given, negative ones included. The exception is the fader position,
    // which is clamped to 0 to 519, and INT_MIN clamps to 0 without overflow.
    const Case cases[] = {
        {1, 1, &FaderbayParameters::fLit, 1},
        {2, 2, &FaderbayParameters::isoLit, 2},
        {4, 1, &FaderbayParameters::preLit, 1},
        {5, 1, &FaderbayParameters::onGreen, 1},
        {6, 1, &FaderbayParameters::onRed, 1},
        {7, 1, &FaderbayParameters::muteSafeLit, 1},
        {8, 1, &FaderbayParameters::soloSelSecond, 1},
        {9, 1, &FaderbayParameters::soloSelFirst, 1},
        {26, 9, &FaderbayParameters::stripeBits, 9},
        {27, -5, &FaderbayParameters::faderPosition, 0},
        {27, 600, &FaderbayParameters::faderPosition, 519},
        {27, 260, &FaderbayParameters::faderPosition, 260},
        {27, INT_MIN, &FaderbayParameters::faderPosition, 0},
        {28, -1, &FaderbayParameters::ledRingMask, -1},
        {30, -3, &FaderbayParameters::stripIndex, -3},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SetFaderbayParameter(p, c.id, qiro::ValueCell(c.value))) << c.id;
        EXPECT_EQ(p.*c.member, c.stored) << c.id << " " << c.value;
    }
    // Ids 10 to 17 fill group A places 0 to 7 and ids 18 to 25 fill group B, so 13 sets A[3], 18
    // sets B[0] and 25 sets B[7]. Group B already holds B[7] = 1 from id 25 by this point, so only
    // B[0] is newly set by id 18.
    EXPECT_TRUE(SetFaderbayParameter(p, 13, qiro::ValueCell(1)));
    EXPECT_TRUE(SetFaderbayParameter(p, 25, qiro::ValueCell(1)));
    EXPECT_TRUE(SetFaderbayParameter(p, 18, qiro::ValueCell(1)));
    EXPECT_EQ(p.groupA, (std::array<int, 8>{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(p.groupB, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(FaderbayStrip, ParityFollowsTheSignedRemainder)
{
    // Parity uses the signed remainder: INT_MIN is even, while INT_MAX and -1 are odd.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, true}, {-2, false},
                                          {-3, true}, {INT_MIN, false}, {INT_MAX, true}};
    for (const auto& [index, odd] : cases) EXPECT_EQ(IsOddStrip(index), odd) << index;
}

TEST(FaderbayStrip, FaderKnobTopAndStripeColour)
{
    // The cases fit 432 - position * 193 / 519 with truncation. For example, 260 gives 432 - 96 =
    // 336, 1 stays at 432 and 3 gives 431. Out-of-range positions clamp to the ends.
    const std::pair<int, int> knob[] = {{0, 432}, {519, 239}, {-5, 432}, {600, 239}, {260, 336}, {1, 432}, {3, 431}};
    for (const auto& [position, top] : knob) EXPECT_EQ(FaderKnobTop(position), top) << position;

    // -1 sets every bit, giving full red and blue with green halved.
    const std::pair<int, Rgb> stripes[] = {
        {0, {0, 0, 0}},       {1, {255, 0, 0}},      {2, {0, 255, 0}},      {4, {0, 0, 255}},
        {1 + 8, {255, 127, 0}}, {2 + 8, {0, 127, 0}}, {7, {255, 255, 255}}, {-1, {255, 127, 255}},
    };
    for (const auto& [bits, colour] : stripes) EXPECT_EQ(StripeColour(bits), colour) << bits;
}

TEST(FaderbayStrip, ButtonImagesLcdTextAndMuteVcaLeds)
{
    struct Case {
        bool odd;
        int first;
        int second;
        int image;
    };
    // ON and SOLO/SEL share one rule. Even strips use 0 to 2 and odd ones 3 to 5, the first state
    // wins, and a value of 2 counts as off.
    const Case cases[] = {{false, 0, 0, 0}, {false, 1, 0, 1}, {false, 0, 1, 2}, {false, 1, 1, 1},
                          {true, 0, 0, 3},  {true, 1, 1, 4},  {true, 0, 1, 5},  {false, 2, 2, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(OnButtonImage(c.odd, c.first, c.second), c.image);
        EXPECT_EQ(SoloSelImage(c.odd, c.first, c.second), c.image);
    }
    EXPECT_EQ(LcdText(L"ABCDEFGH"), L"ABCDEF");
    // "&" is kept as is; only length is cut.
    EXPECT_EQ(LcdText(L"AB&C"), L"AB&C");
    EXPECT_EQ(LcdText(L""), L"");

    EXPECT_STREQ(MuteVcaLedName(1, 1), L"MUTEVCA_PURPLE");
    EXPECT_STREQ(MuteVcaLedName(1, 0), L"MUTEVCA_BLUE");
    EXPECT_STREQ(MuteVcaLedName(0, 1), L"MUTEVCA_RED");
    // A group A value of 2 does not count as set, so only group B's red shows.
    EXPECT_STREQ(MuteVcaLedName(2, 1), L"MUTEVCA_RED");
    EXPECT_EQ(MuteVcaLedName(0, 0), nullptr);
    EXPECT_EQ(MuteVcaLedName(2, 2), nullptr);
}

TEST(FaderbayStrip, LedRingSegmentsInStripCoordinates)
{
    const auto& segments = LedRingSegments();
    // Polygons are in strip coordinates, each closed by repeating its first point.
    const RingSegment first{{{28, 65}, {24, 61}, {30, 56}, {33, 59}, {28, 65}}};
    const RingSegment top{{{47, 6}, {52, 6}, {51, 14}, {48, 14}, {47, 6}}};
    const RingSegment last{{{74, 61}, {71, 64}, {67, 59}, {69, 57}, {74, 61}}};
    EXPECT_EQ(segments[0], first);
    EXPECT_EQ(segments[10], top);
    EXPECT_EQ(segments[20], last);
    for (const RingSegment& s : segments) EXPECT_EQ(s[4], s[0]);

    EXPECT_FALSE(ShowsLedRing(-1));
    EXPECT_TRUE(ShowsLedRing(0));
    EXPECT_TRUE(SegmentLit(0x1FFFFF, 20));
    EXPECT_TRUE(SegmentLit(1, 0));
    EXPECT_FALSE(SegmentLit(1, 1));
    // Index 21 is past the last segment and is never lit, even with every bit of the mask set.
    EXPECT_FALSE(SegmentLit(-1, 21));
    EXPECT_FALSE(SegmentLit(0x7FFFFFFF, 31));
}

} // namespace

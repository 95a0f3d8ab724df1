/*
 * Pins down the colour helpers with worked values. MakeColour keeps only the low eight bits of
 * each channel, with red in the low byte. GreyOf puts the rounded weighted luma in all three
 * channels. ContrastColour turns to black once the channel sum passes 384, and ShiftChannels adds
 * to each channel and clamps the result to 0..255.
 */
#include "qiro/ColourMath.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourMath, MakeColourKeepsTheLowEightBitsOfEachChannel)
{
    EXPECT_EQ(MakeColour(1, 2, 3), 0x030201u);
    // 300 keeps 44 in red, and -1 wraps to 255 in green.
    EXPECT_EQ(MakeColour(300, -1, 0), 44u + 255u * 256u);
    EXPECT_EQ(MakeColour(256, 512, -256), 0u);
}

TEST(ColourMath, GreyOfIsTheRoundedLumaInEveryChannel)
{
    struct Case {
        ColourRef colour;
        int luma;
    } cases[] = {
        {MakeColour(255, 0, 0), 77},   {MakeColour(0, 255, 0), 149}, {MakeColour(0, 0, 255), 29},
        {MakeColour(255, 255, 255), 255}, {MakeColour(0, 0, 0), 0},   {MakeColour(1, 1, 1), 1},
        {MakeColour(0x12, 0x34, 0x56), (77 * 0x12 + 150 * 0x34 + 29 * 0x56 + 128) >> 8},
    };
    // Red alone gives (77 x 255 + 128) >> 8 = 77.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(GreyOf(c.colour), MakeColour(c.luma, c.luma, c.luma));
    }
    EXPECT_EQ(GreyOf(0xFFu), 0x4D4D4Du); // pure red: all channels 77
}

TEST(ColourMath, ContrastColourSwitchesAboveChannelSum384)
{
    struct Case {
        ColourRef colour;
        ColourRef contrast;
    } cases[] = {
        {MakeColour(128, 128, 128), 0xFFFFFF}, {MakeColour(129, 128, 128), 0x000000},
        {MakeColour(0, 0, 0), 0xFFFFFF},       {MakeColour(255, 255, 255), 0x000000},
        {MakeColour(255, 129, 0), 0xFFFFFF},   {MakeColour(255, 129, 1), 0x000000},
    };
    // A channel sum of 384 still gets white, while 385 gets black.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(ContrastColour(c.colour), c.contrast);
    }
}

TEST(ColourMath, ShiftChannelsClampsEachChannel)
{
    EXPECT_EQ(ShiftChannels(0xF0F0F0, 50), 0xFFFFFFu);
    // 0xF0 - 50 = 190, which is 0xBE.
    EXPECT_EQ(ShiftChannels(0xF0F0F0, -50), 0xBEBEBEu);
    EXPECT_EQ(ShiftChannels(MakeColour(204, 205, 10), 50), MakeColour(254, 255, 60));
    EXPECT_EQ(ShiftChannels(MakeColour(30, 50, 51), -50), MakeColour(0, 0, 1));
}

} // namespace

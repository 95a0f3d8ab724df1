// The meters' segment maths as tables worked out by hand from the bridges' layouts.

#include "qiro/meters/MeterSegments.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using qiro::meters::BarGeometry;
using qiro::meters::Box;
using qiro::meters::LightRule;
using qiro::meters::SegmentLight;

// Each geometry is pitch, segment height and width. Pitch 3 leaves a 1-px gap between 2-px
// segments, the narrow bar is 4 px wide, pitch 2 leaves no gap, and the three-row bar has 1-px
// segments 2 apart.
constexpr BarGeometry kPitch3{3, 2, 9};
constexpr BarGeometry kPitch3Narrow{3, 2, 4};
constexpr BarGeometry kPitch2{2, 2, 9};
constexpr BarGeometry kThreeRows{2, 1, 9};

// One row of the box tables. In the gain-reduction cases baseRow is the strip's top row and j is
// the segment k.
struct SegmentCase {
    const char* what;
    int x;
    int baseRow;
    BarGeometry bar;
    int j;
    Box expected;
};

TEST(MeterSegments, SegmentRectanglesAtBothEnds)
{
    // Segment 18 on base row 74 at pitch 3: bottom 74 - 54 = 20, top 18. The overload case uses j
    // 19: 137 - 57 = 80, top 78.
    const SegmentCase cases[] = {
        {"eight meters, first segment", 13, 74, kPitch3, 0, {13, 72, 22, 74}},
        {"eight meters, segment 19", 13, 74, kPitch3, 18, {13, 18, 22, 20}},
        {"eight meters, narrow right bar", 18, 74, kPitch3Narrow, 18, {18, 18, 22, 20}},
        {"mix meter compact, first", 28, 50, kPitch2, 0, {28, 48, 37, 50}},
        {"mix meter compact, segment 19", 28, 50, kPitch2, 18, {28, 12, 37, 14}},
        {"two rows, first", 12, 66, kPitch3, 0, {12, 64, 21, 66}},
        {"two rows, overload place", 166, 137, kPitch3, 19, {166, 78, 175, 80}},
        {"three rows, first", 12, 43, kThreeRows, 0, {12, 42, 21, 43}},
        {"three rows, overload place", 12, 139, kThreeRows, 18, {12, 102, 21, 103}},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(qiro::meters::SegmentBox(c.x, c.baseRow, c.bar, c.j), c.expected) << c.what;
    }
}

TEST(MeterSegments, GainReductionStripHangsFromItsTopRow)
{
    // The ninth segment from top row 84 at pitch 3: top 84 + 24 = 108, bottom 110. At pitch 2 from
    // row 54: 54 + 16 = 70.
    const SegmentCase cases[] = {
        {"eight meters, first", 13, 84, kPitch3, 0, {13, 84, 22, 86}},
        {"eight meters, ninth", 13, 84, kPitch3, 8, {13, 108, 22, 110}},
        {"narrow right strip, ninth", 18, 84, kPitch3Narrow, 8, {18, 108, 22, 110}},
        {"mix meter compact, first", 13, 54, kPitch2, 0, {13, 54, 22, 56}},
        {"mix meter compact, ninth", 13, 54, kPitch2, 8, {13, 70, 22, 72}},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(qiro::meters::GainReductionBox(c.x, c.baseRow, c.bar, c.j), c.expected) << c.what;
    }
}

struct ColourCase {
    int level;
    int j;
    SegmentLight expected;
};

TEST(MeterSegments, ColoursAroundTheGreenBoundaryAndTheCap)
{
    // With green count 13 and cap 19, level 14 lights 0-12 green and 13 yellow. Level 25 still
    // lights only up to segment 18, and a level of zero or below lights nothing.
    const LightRule rule{13, 19};
    const ColourCase cases[] = {
        {1, 0, SegmentLight::Green},    {13, 12, SegmentLight::Green},  {13, 13, SegmentLight::Unlit},
        {14, 12, SegmentLight::Green},  {14, 13, SegmentLight::Yellow}, {14, 14, SegmentLight::Unlit},
        {19, 18, SegmentLight::Yellow}, {25, 18, SegmentLight::Yellow}, {25, 19, SegmentLight::Unlit},
        {0, 0, SegmentLight::Unlit},    {-3, 0, SegmentLight::Unlit},   {5, 5, SegmentLight::Unlit},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(qiro::meters::SegmentColour(c.level, c.j, rule), c.expected) << c.level << " / " << c.j;
    }
}

TEST(MeterSegments, ThreeRowColoursStopAtTwelveAndEighteen)
{
    // The three-row rule lights green below 12 and yellow from 12 to 17, so level 13 makes segment
    // 12 yellow.
    const LightRule rule{12, 18};
    const ColourCase cases[] = {
        {12, 11, SegmentLight::Green},  {12, 12, SegmentLight::Unlit},  {13, 12, SegmentLight::Yellow},
        {18, 17, SegmentLight::Yellow}, {40, 17, SegmentLight::Yellow}, {40, 18, SegmentLight::Unlit},
        {-1, 0, SegmentLight::Unlit},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(qiro::meters::SegmentColour(c.level, c.j, rule), c.expected) << c.level << " / " << c.j;
    }
}

TEST(MeterSegments, GainReductionLitBelowTheReduction)
{
    struct {
        int reduction;
        int k;
        bool lit;
    } const cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {9, 8, true}, {100, 8, true}, {-1, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(qiro::meters::GainReductionLit(c.reduction, c.k), c.lit) << c.reduction;
}

// colour is the LitColour of the returned segment and is checked only when a segment comes back.
struct PeakCase {
    int peak;
    int level;
    std::optional<int> segment;
    SegmentLight colour;
};

TEST(MeterSegments, MixMeterPeakAtBelowAndAboveLevelAndCap)
{
    const LightRule rule{13, 19};
    // Peak 15 sits on segment 14, past the green count of 13, so it is yellow. Peak 25 is capped
    // to segment 18, and a peak at or below the level shows nothing.
    const PeakCase cases[] = {
        {10, 12, std::nullopt, SegmentLight::Unlit}, {5, 5, std::nullopt, SegmentLight::Unlit},
        {15, 3, 14, SegmentLight::Yellow},          {13, 0, 12, SegmentLight::Green},
        {14, 0, 13, SegmentLight::Yellow},          {19, 18, 18, SegmentLight::Yellow},
        {25, 0, 18, SegmentLight::Yellow},          {1, 0, 0, SegmentLight::Green},
        {0, -3, std::nullopt, SegmentLight::Unlit}, {-1, -5, std::nullopt, SegmentLight::Unlit},
    };
    for (const PeakCase& c : cases) {
        const auto segment = qiro::meters::MixMeterPeakSegment(c.peak, c.level);
        EXPECT_EQ(segment, c.segment) << c.peak << " over " << c.level;
        if (segment) {
            EXPECT_EQ(qiro::meters::LitColour(*segment, rule), c.colour) << c.peak;
        }
    }
}

TEST(MeterSegments, TwoRowPeakAtBelowAndAboveLevelAndCap)
{
    const LightRule rule{13, 19};
    // Here the segment is the peak itself: 13 lands on segment 13, already yellow, and 30 is
    // capped to the overload place 19.
    const PeakCase cases[] = {
        {5, 5, std::nullopt, SegmentLight::Unlit},  {4, 12, std::nullopt, SegmentLight::Unlit},
        {12, 0, 12, SegmentLight::Green},           {13, 0, 13, SegmentLight::Yellow},
        {19, 0, 19, SegmentLight::Yellow},          {30, 5, 19, SegmentLight::Yellow},
        {1, 0, 1, SegmentLight::Green},             {0, -2, std::nullopt, SegmentLight::Unlit},
        {-1, -5, std::nullopt, SegmentLight::Unlit},
    };
    for (const PeakCase& c : cases) {
        const auto segment = qiro::meters::TwoRowPeakSegment(c.peak, c.level);
        EXPECT_EQ(segment, c.segment) << c.peak << " over " << c.level;
        if (segment) {
            EXPECT_EQ(qiro::meters::LitColour(*segment, rule), c.colour) << c.peak;
        }
    }
}

} // namespace

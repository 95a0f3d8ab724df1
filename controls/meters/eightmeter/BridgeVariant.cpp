/*
 * Builds the layout tables as constants and ties them to the two variants. The full layout kFull
 * is the base: the eight-meter layout patches its overload rows, bus-box row and OVL position, and
 * both mix-meter layouts go through MixLayout. The eight-meter variant points both layout slots at
 * one layout, so LayoutOf gives the same table for index 0 or 1.
 */
#include "BridgeVariant.h"

#include "BridgeParameters.h"

namespace qiro::meters::bridge {

namespace {

constexpr BridgeLayout kFull{
    BarGeometry{3, 2, 9}, 74, 0, 0, 84, 0,
    {Box{9, 36, 131, 38}, Box{9, 84, 131, 86}},
    {TextAt{L"0", 134, 32}, TextAt{L"36", 134, 68}, TextAt{L"1", 134, 80}, TextAt{L"20", 134, 105}},
    TextAt{L"6", 134, 92}, TextAt{L"OVL", 134, 9}, Box{12, 130, 130, 144}};

BridgeLayout EightMeterLayout()
{
    BridgeLayout layout = kFull;
    // With base 74 these put the overload cell at rows 11 to 15, one row above the mix meter's
    // full layout.
    layout.overloadTop = 63;
    layout.overloadBottom = 59;
    layout.busBoxTop = 117;
    layout.overload = TextAt{L"OVL", 130, 9};
    return layout;
}

// The mix meter's overload cell lies at 19 pitches plus 5 to 19 pitches plus 1 above the base.
BridgeLayout MixLayout(BridgeLayout layout, int busBoxTop)
{
    // Pitch 3 gives 62 and 58, so with base 74 the cell spans rows 12 to 16; the compact pitch 2
    // gives 43 and 39, which is rows 7 to 11 above base 50.
    layout.overloadTop = 19 * layout.bar.pitch + 5;
    layout.overloadBottom = 19 * layout.bar.pitch + 1;
    layout.busBoxTop = busBoxTop;
    return layout;
}

const BridgeLayout kEightMeterLayout = EightMeterLayout();
const BridgeLayout kMixFull = MixLayout(kFull, 111);
const BridgeLayout kMixCompact = MixLayout(
    BridgeLayout{BarGeometry{2, 2, 9}, 50, 0, 0, 54, 0,
                 {Box{9, 24, 131, 26}, Box{9, 54, 131, 56}},
                 {TextAt{L"0", 134, 19}, TextAt{L"36", 134, 40}, TextAt{L"1", 134, 51}, TextAt{L"20", 134, 64}},
                 TextAt{L"6", 134, 92}, TextAt{L"OVL", 134, 6}, Box{12, 81, 130, 95}},
    72);

const BridgeVariant kEightMeter{EightMeterId::StereoDisplay, 0, false, false, false, false, L"Field Dark",
                                Box{0, 0, 0, 0}, Box{1, 1, 1, 1}, {&kEightMeterLayout, &kEightMeterLayout}};
const BridgeVariant kMixMeter{MixMeterId::StereoDisplay, MixMeterId::Layout, true, true, true, true, L"Black",
                              Box{1, 1, 0, 5}, Box{2, 2, 1, 6}, {&kMixCompact, &kMixFull}};

} // namespace

const BridgeVariant& EightMeterVariant() { return kEightMeter; }
const BridgeVariant& MixMeterVariant() { return kMixMeter; }

const BridgeLayout& LayoutOf(const BridgeVariant& variant, int layoutIndex)
{
    return *variant.layouts[layoutIndex == 1 ? 1 : 0];
}

int ChooseLayout(const BridgeVariant& variant, int layoutIdValue)
{
    if (variant.layoutId == 0) return 1;
    return layoutIdValue != 0 ? 1 : 0;
}

Box Inset(const Box& insets, int width, int height)
{
    return Box{insets.left, insets.top, width - insets.right, height - insets.bottom};
}

} // namespace qiro::meters::bridge

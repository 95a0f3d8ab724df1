#pragma once

// The two eight-meter bridges are one design. What differs between the eight-meter bridge and
// the mix meter is described here as data: the id of the stereo display, the layout table,
// the segment colours, the held peaks, the outer frame and the bus box's frame. Pure.

#include "qiro/meters/MeterSegments.h"

#include <array>
#include <cstdint>

namespace qiro::meters::bridge {

constexpr int kSlots = 8;

struct TextAt {
    const wchar_t* text;
    int x;
    int y;
};

// Where one layout puts the pieces of a slot and the texts of the field.
struct BridgeLayout {
    BarGeometry bar;           // segment pitch; segment height 2; bar width 9 (4 when narrow)
    int barBase = 0;           // base row of the bars
    int overloadTop = 0;       // the overload cell is (x, base - overloadTop, x + b, base - overloadBottom)
    int overloadBottom = 0;
    int gainReductionTop = 0;  // top row of the gain-reduction strips
    int busBoxTop = 0;         // top row of the bus boxes
    std::array<Box, 2> fieldDarkLines;
    std::array<TextAt, 4> scale;  // "0", "36", "1", "20"
    TextAt six;                   // "6"
    TextAt overload;              // "OVL"
    Box label;
};

struct BridgeVariant {
    int stereoId = 3;           // the id whose value 1 shows a stereo slot as two narrow bars
    int layoutId = 0;           // the id Initialise reads to choose the layout; 0 when fixed
    bool heldPeaks = false;     // ids 30-47 are held peaks (else stored only)
    bool paletteSegments = false; // lit segments in the palette's meter colours (else fixed)
    bool sixFollowsLayoutId = false; // "6" only while the layout id is not 0
    bool busBoxFrameShowsSelection = false; // the box's outer frame in "Meter Selection" when selected
    const wchar_t* outerFill = L"Field Dark"; // fills the whole field first
    Box borderInsets;           // the 0x3B3B3B border: (left, top, w - right, h - bottom)
    Box innerInsets;            // the selection or black field inside it, the same way
    std::array<const BridgeLayout*, 2> layouts{}; // by layout index (0 compact, 1 full)
};

const BridgeVariant& EightMeterVariant();
const BridgeVariant& MixMeterVariant();

// The layout of the index Initialise chose (any index but 1 is the first).
const BridgeLayout& LayoutOf(const BridgeVariant& variant, int layoutIndex);
// The layout index Initialise chooses for the layout id's value: 1 (full) when it is not 0;
// a variant without a layout id always has its one layout, 1.
int ChooseLayout(const BridgeVariant& variant, int layoutIdValue);
// A box of the field from insets on each side.
Box Inset(const Box& insets, int width, int height);

// The colours fixed by the eight-meter bridge: green 0x01E38C and yellow 0x00DCFA (COLORREF).
constexpr std::uint32_t kFixedGreen = 0x01E38C;
constexpr std::uint32_t kFixedYellow = 0x00DCFA;
// The lit segments: 13 green, up to 19 in all.
constexpr LightRule kBridgeLight{13, 19};

// The x of slot i's first bar.
constexpr int SlotX(int slot) { return 13 + 15 * slot; }

} // namespace qiro::meters::bridge

#pragma once

// What every knob cell of a channel strip decides the same way: its background colour name,
// its two activity tests, when the switch and the band marker show, and where the pieces of the
// cell lie. Pure, so each knob cell's choices can be tested as tables.

#include "qiro/drawing/Box.h"

#include <string>

namespace qiro::cells {

using qiro::drawing::Box;

struct Point {
    int x = 0;
    int y = 0;
};

// The cell layout (pixels from the cell's top-left corner).
inline constexpr Box kValueBox{4, 16, 54, 32};
// Where the cells that show their value right aligned at the top right put it.
inline constexpr Box kRightValueBox{52, 5, 97, 19};
// The effect frequency cell's value, wider and higher up.
inline constexpr Box kFxValueBox{36, 2, 98, 18};
inline constexpr Box kFunctionGroupBox{4, 49, 54, 67};
inline constexpr Point kStatusImageAt{57, 2};
// The status image of the frequency, bandwidth/Q, pan and gate filter cells, over the knob.
inline constexpr Point kKnobStatusImageAt{7, 20};
inline constexpr Point kFxStatusImageAt{6, 20};
// The ratio cell's status image, beside its value.
inline constexpr Point kRatioStatusImageAt{48, 5};
inline constexpr Point kSwitchImageAt{3, 67};
// A second switch image, right of the cell, for a cell drawn across two columns.
inline constexpr Point kSecondSwitchImageAt{103, 67};
inline constexpr Point kBandMarkerAt{34, 48};
// The dynamic-EQ band meters: the level cell's relative meter at the top right; the
// compressor/expander cell's 17 segments, one every 5 px from (8, 28), and its status image.
inline constexpr Point kRelativeMeterAt{87, 2};
inline constexpr Point kBipolarMeterAt{8, 28};
inline constexpr int kBipolarSegmentStep = 5;
inline constexpr Point kCompExpStatusImageAt{8, 40};

// A knob cell paints one pixel wider than its size.
constexpr Box CellPaintBox(int width, int height) { return Box{0, 0, width + 1, height}; }

// Whether a strip index counts as even: -1 (the strip of no index) and every even index,
// negative ones included.
constexpr bool StripIsEven(int stripIndex) { return stripIndex == -1 || stripIndex % 2 == 0; }

// The base colour, a blank, and either "Bright" / "Dark" by the strip's parity (when
// useStripParity is not 0; -1 and negative even indexes count as even) or the given suffix.
std::wstring BackgroundColourName(const std::wstring& baseColour, int useStripParity, int stripIndex,
                                  const std::wstring& suffix);
// Whether a description holds the two characters "\n" where it breaks into two lines; the
// effect time and effect level cells then draw their value 24 px lower.
bool HasLineBreakMark(const std::wstring& text);
inline constexpr int kLoweredValueShift = 24;
// The colour of a cell's description, function group and pressed key: base + " Indication".
std::wstring IndicationColourName(const std::wstring& baseColour);

// Background fill and background image choice: enabled exactly 1 and not forced inactive.
constexpr bool PaintActive(int enabled, int forcedInactive) { return enabled == 1 && forcedInactive == 0; }
// Field description, status image list and function-group colour: enabled not 0 and forced
// inactive not exactly 1.
constexpr bool LabelActive(int enabled, int forcedInactive) { return enabled != 0 && forcedInactive != 1; }

// The switch shows only when shown is exactly 1 and there is a state.
constexpr bool ShowsSwitch(int shown, int state) { return shown == 1 && state != -1; }
// Cells without a shown flag draw the switch whenever there is a state.
constexpr bool HasSwitchState(int state) { return state != -1; }
constexpr bool SwitchOn(int state) { return state == 1; }
// The "EQ EYE" marker shows on the cell of the selected band.
constexpr bool ShowsBandMarker(int selectedBand, int ownBand) { return selectedBand == ownBand && selectedBand != -1; }

} // namespace qiro::cells

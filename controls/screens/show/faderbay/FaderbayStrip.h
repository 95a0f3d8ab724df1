#pragma once

// The faderbay strip's parameter table and every value its painting derives from them: parity,
// image indices, the fader knob's place, the stripe colour, the LCD text, the mute/VCA LEDs and
// the LED ring's segments. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::faderbay {

inline constexpr int kMaxFaderPosition = 519;
inline constexpr int kRingSegments = 21;
inline constexpr int kMuteVcaLeds = 8;

// Parameter ids of the faderbay strip, in the order of its parameter table. The mute/VCA LED
// groups take one id per LED, from First (LED 0) to Last (LED 7).
struct FaderbayId {
    enum : std::int16_t {
        FLit = 1,
        IsoLit = 2,
        LcdText = 3,
        PreLit = 4,
        OnGreen = 5,
        OnRed = 6,
        MuteSafeLit = 7,
        SoloSelSecondState = 8,
        SoloSelFirstState = 9,
        GroupAFirst = 10,
        GroupALast = 17,
        GroupBFirst = 18,
        GroupBLast = 25,
        FaderStripeColourBits = 26,
        FaderPosition = 27,
        LedRingMask = 28,
        StripIndex = 30,
    };
};

// Every parameter of the strip with its default.
struct FaderbayParameters {
    std::wstring lcdText;  // first six characters shown
    int fLit = 0;
    int isoLit = 0;
    int preLit = 0;
    int onGreen = 0;       // wins over on red
    int onRed = 0;
    int muteSafeLit = 0;
    int soloSelSecond = 0;
    int soloSelFirst = 0;  // wins over the second state
    int stripeBits = 0;    // 1 red, 2 green, 4 blue, 8 half green
    int faderPosition = 0; // 0..519, clamped on store
    int ledRingMask = 0;   // bit i lights segment i; -1 no ring
    std::array<int, kMuteVcaLeds> groupA{};
    std::array<int, kMuteVcaLeds> groupB{};
    int stripIndex = 0;    // parity picks the dark or light set
};

// Stores a known id's value when the cell holds the id's kind (the LCD text a text, the others
// integers); any other id, id 29 included, stores nothing and gives false.
bool SetFaderbayParameter(FaderbayParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Odd when the index leaves a remainder other than 0 when divided by 2 (-1 and -3 are odd).
constexpr bool IsOddStrip(int stripIndex) { return stripIndex % 2 != 0; }

constexpr int ClampFaderPosition(int position)
{
    return position < 0 ? 0 : (position > kMaxFaderPosition ? kMaxFaderPosition : position);
}

// Top of the fader knob image: 432 for position 0, 239 for 519 (the product truncated).
int FaderKnobTop(int position);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb StripeColour(int bits);

// Image of the ON button: (odd ? 3 : 0) + 1 green, 2 red, 0 neither.
int OnButtonImage(bool odd, int green, int red);
// Image of the SOLO/SEL button: (odd ? 3 : 0) + 1 first state, 2 second, 0 neither.
int SoloSelImage(bool odd, int first, int second);

std::wstring LcdText(const std::wstring& text);

// The mute/VCA LED name for a pair of group values; null when neither is 1.
const wchar_t* MuteVcaLedName(int a, int b);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
using RingSegment = std::array<Point, 5>; // the fifth point repeats the first

// The 21 segments of the LED ring in strip coordinates, segment 0 at the lower left, then
// clockwise over the top to the lower right.
const std::array<RingSegment, kRingSegments>& LedRingSegments();

// False for the mask -1 (no ring drawn at all).
constexpr bool ShowsLedRing(int mask) { return mask != -1; }
constexpr bool SegmentLit(int mask, int segment)
{
    return segment >= 0 && segment < kRingSegments && (static_cast<unsigned>(mask) & (1u << segment)) != 0;
}

} // namespace qiro::faderbay

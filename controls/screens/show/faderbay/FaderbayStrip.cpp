/*
 * Implements the strip's pure helpers: storing parameters by id, the fader knob's top, the stripe
 * colour, image indices, the LCD text, mute/VCA LED names and the LED ring geometry. The ring
 * geometry is built once from a corner table.
 */
#include "FaderbayStrip.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"

namespace qiro::faderbay {

bool SetFaderbayParameter(FaderbayParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // The LCD text is the only text id; it is checked before the integer read so that a text cell
    // reaches it.
    if (id == FaderbayId::LcdText) return cell.read(p.lcdText);
    int value = 0;
    // Every other id needs an integer cell. An integer for an unknown id is read, then dropped at
    // the default branch.
    if (!cell.read(value)) return false;
    if (id >= FaderbayId::GroupAFirst && id <= FaderbayId::GroupALast) {
        // Ids 10..17 fill groupA[0..7] and ids 18..25 fill groupB[0..7], so id 13 stores LED 3.
        p.groupA[static_cast<std::size_t>(id - FaderbayId::GroupAFirst)] = value;
        return true;
    }
    if (id >= FaderbayId::GroupBFirst && id <= FaderbayId::GroupBLast) {
        p.groupB[static_cast<std::size_t>(id - FaderbayId::GroupBFirst)] = value;
        return true;
    }
    switch (id) {
    case FaderbayId::FLit: p.fLit = value; return true;
    case FaderbayId::IsoLit: p.isoLit = value; return true;
    case FaderbayId::PreLit: p.preLit = value; return true;
    case FaderbayId::OnGreen: p.onGreen = value; return true;
    case FaderbayId::OnRed: p.onRed = value; return true;
    case FaderbayId::MuteSafeLit: p.muteSafeLit = value; return true;
    case FaderbayId::SoloSelSecondState: p.soloSelSecond = value; return true;
    case FaderbayId::SoloSelFirstState: p.soloSelFirst = value; return true;
    case FaderbayId::FaderStripeColourBits: p.stripeBits = value; return true;
    case FaderbayId::FaderPosition: p.faderPosition = ClampFaderPosition(value); return true;
    case FaderbayId::LedRingMask: p.ledRingMask = value; return true;
    case FaderbayId::StripIndex: p.stripIndex = value; return true;
    default: return false;
    }
}

int FaderKnobTop(int position)
{
    // Position 260 gives 193*260/519 ≈ 96.7, truncated to 96, so the top is 460 - 96 - 28 = 336.
    const int clamped = ClampFaderPosition(position);
    // The knob travels 193 px over the positions, the product truncated toward zero.
    return 460 - qiro::drawing::ClampToInt(193 * clamped / 519.0, 0, 193, 0) - 28;
}

Rgb StripeColour(int bits)
{
    Rgb colour;
    colour.red = (bits & 1) != 0 ? 255 : 0;
    // Bit 8 takes green over bit 2: bits 10 give (0, 127, 0), and bits 5 give (255, 0, 255).
    colour.green = (bits & 8) != 0 ? 127 : ((bits & 2) != 0 ? 255 : 0);
    colour.blue = (bits & 4) != 0 ? 255 : 0;
    return colour;
}

int OnButtonImage(bool odd, int green, int red)
{
    // Only a value of exactly 1 counts, and green wins. Odd with green 1 and red 1 gives 4; odd
    // with green 2 and red 0 gives 3.
    return (odd ? 3 : 0) + (green == 1 ? 1 : (red == 1 ? 2 : 0));
}

int SoloSelImage(bool odd, int first, int second)
{
    return (odd ? 3 : 0) + (first == 1 ? 1 : (second == 1 ? 2 : 0));
}

std::wstring LcdText(const std::wstring& text) { return qiro::drawing::FirstChars(text, 6); }

const wchar_t* MuteVcaLedName(int a, int b)
{
    if (a == 1 && b == 1) return L"MUTEVCA_PURPLE";
    if (a == 1) return L"MUTEVCA_BLUE";
    if (b == 1) return L"MUTEVCA_RED";
    // Only values of exactly 1 light an LED, and both together give purple.
    return nullptr;
}

namespace {

// Corners relative to the ring image, which sits at (10, 0) in the strip.
constexpr Point kRingOrigin{10, 0};
constexpr int kRingCorners[kRingSegments][4][2] = {
    {{18, 65}, {14, 61}, {20, 56}, {23, 59}}, {{13, 59}, {10, 55}, {17, 51}, {19, 54}},
    {{9, 52}, {7, 48}, {14, 46}, {16, 49}},   {{7, 45}, {6, 40}, {14, 40}, {14, 43}},
    {{7, 37}, {7, 32}, {14, 34}, {14, 37}},   {{8, 29}, {10, 25}, {16, 28}, {14, 31}},
    {{11, 22}, {14, 18}, {19, 23}, {17, 25}}, {{16, 16}, {20, 13}, {24, 19}, {21, 21}},
    {{22, 11}, {26, 9}, {29, 16}, {26, 17}},  {{30, 8}, {34, 7}, {35, 14}, {32, 14}},
    {{37, 6}, {42, 6}, {41, 14}, {38, 14}},   {{45, 7}, {49, 8}, {47, 14}, {44, 14}},
    {{53, 9}, {56, 11}, {53, 17}, {50, 15}},  {{59, 13}, {62, 16}, {58, 20}, {55, 18}},
    {{65, 18}, {67, 22}, {62, 26}, {60, 23}}, {{69, 25}, {71, 29}, {64, 31}, {63, 28}},
    {{72, 32}, {73, 37}, {66, 37}, {65, 34}}, {{73, 40}, {72, 44}, {66, 43}, {66, 40}},
    {{71, 48}, {70, 52}, {64, 49}, {65, 46}}, {{69, 55}, {66, 58}, {61, 54}, {63, 52}},
    {{64, 61}, {61, 64}, {57, 59}, {59, 57}},
};

std::array<RingSegment, kRingSegments> BuildRingSegments()
{
    std::array<RingSegment, kRingSegments> segments{};
    // Each corner moves by the ring's origin, so segment 0's first corner (18, 65) becomes (28,
    // 65). Point 4 then repeats point 0 to close the outline.
    for (int s = 0; s < kRingSegments; ++s) {
        for (int c = 0; c < 4; ++c) {
            segments[s][c] = Point{kRingCorners[s][c][0] + kRingOrigin.x, kRingCorners[s][c][1] + kRingOrigin.y};
        }
        segments[s][4] = segments[s][0];
    }
    return segments;
}

} // namespace

const std::array<RingSegment, kRingSegments>& LedRingSegments()
{
    // Built on the first call and shared by every later one.
    static const std::array<RingSegment, kRingSegments> segments = BuildRingSegments();
    return segments;
}

} // namespace qiro::faderbay

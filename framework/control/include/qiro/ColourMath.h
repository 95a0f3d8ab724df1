#pragma once

// Colour arithmetic on a COLORREF (0x00BBGGRR, red in the low byte). Pure functions.

#include <cstdint>

// The same type as the platform's COLORREF.
using ColourRef = unsigned long;

constexpr int RedOf(ColourRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColourRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColourRef c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr ColourRef MakeColour(int red, int green, int blue)
{
    return static_cast<ColourRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The grey of the colour's luma: (77 red + 150 green + 29 blue + 128) / 256 in each channel.
constexpr ColourRef GreyOf(ColourRef c)
{
    const int luma = (77 * RedOf(c) + 150 * GreenOf(c) + 29 * BlueOf(c) + 128) >> 8;
    return MakeColour(luma, luma, luma);
}

// White text on dark colours (channel sum up to 384), black on light ones.
constexpr ColourRef ContrastColour(ColourRef c)
{
    return RedOf(c) + GreenOf(c) + BlueOf(c) <= 384 ? 0xFFFFFFu : 0x000000u;
}

// Each channel moved by delta and kept within 0..255 (the edges of a raised key).
constexpr ColourRef ShiftChannels(ColourRef c, int delta)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return MakeColour(clamp(RedOf(c) + delta), clamp(GreenOf(c) + delta), clamp(BlueOf(c) + delta));
}

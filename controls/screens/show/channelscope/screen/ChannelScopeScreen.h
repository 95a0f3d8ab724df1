#pragma once

// The channel scope configuration screen's parameter table and its layout: the visible layer
// rows, and every button, image and text the screen draws for its bay type and console model,
// in drawing order. Pure; every per-channel, per-bus and per-layer read is bounds-safe and no
// loop runs past what the screen can show.

#include "ChannelScopeKinds.h"
#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qiro::channelscope {

// Parameter ids of the channel scope configuration screen, in the order of its parameter table.
// Both channel button kind ids set the same list.
struct ScopeScreenId {
    enum : std::int16_t {
        SelectedBay = 1,
        ChannelButtonNames = 2,
        BusButtonNames = 3,
        ChannelButtonKinds4 = 4,
        ChannelButtonKinds8 = 8,
        BusButtonKinds = 5,
        NumberOfBays = 6,
        LayerNames = 7,
        BayType = 9,
        ChannelSelectedFlags = 10,
        BusSelectedFlags = 11,
        ControlBayStripNames = 12,
        BusColourKinds = 13,
        ShowLastLayer = 14,
        ConsoleModel = 15,
        LayersPerBay = 16,
    };
};

// Every parameter of the screen with its default.
struct ScopeScreenParameters {
    int selectedBay = -1;                     // 1-based
    std::vector<std::wstring> channelNames;
    std::vector<std::wstring> busNames;
    std::vector<int> channelKinds;            // 1 single, 2 wide, 3 tall, other none
    std::vector<int> busKinds;                // 1 or 3 single, 2 wide, other none
    int bays = 0;
    std::vector<std::wstring> layerNames;
    std::wstring bayType;
    std::vector<int> channelSelected;
    std::vector<int> busSelected;             // element 0 also lights LRC
    std::vector<std::wstring> controlBayNames;
    std::vector<int> busColourKinds;
    int showLastLayer = 0;                    // 0 hides the last layer on some models
    std::wstring model;
    std::vector<int> layersPerBay;
};

bool SetScopeScreenParameter(ScopeScreenParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The layer rows shown (never below 0), the most layers of any bay and the layer area's top
// T = 250 - 50 x max (kept within int).
struct LayerRows {
    long long rows = 0;
    long long max = 0;
    int top = 250;
    friend bool operator==(const LayerRows&, const LayerRows&) = default;
};
LayerRows LayerRowsOf(const ScopeScreenParameters& parameters);

enum class BayType { Faderbay, VirtualBay, Controlbay, BussesBay, Other };
BayType BayTypeOf(const std::wstring& bayType);

// The text of bay button i (1-based) of bays on the model; empty on models without bay texts.
std::wstring BayText(const std::wstring& model, long long bay, long long bays);

// One thing the screen draws: image 0 of a list (when named) at its point, then a text centred
// in its box in the button font or the title font, in the palette's "Black" or "White", a fixed
// colour, or the colour set before.
enum class TextFont { Button, Title };
enum class Ink { Keep, Black, White, Fixed };
struct TextColour {
    Ink ink = Ink::Keep;
    Rgb fixed;
    friend bool operator==(const TextColour&, const TextColour&) = default;
};
struct ScreenPiece {
    const wchar_t* image = nullptr;
    int x = 0;
    int y = 0;
    std::wstring text;
    qiro::drawing::Box textBox;
    TextColour colour;
    TextFont font = TextFont::Button;
};
inline constexpr TextColour kBlack{Ink::Black, {}};
inline constexpr TextColour kWhite{Ink::White, {}};
inline constexpr TextColour kKeep{Ink::Keep, {}};
constexpr TextColour Fixed(Rgb rgb) { return TextColour{Ink::Fixed, rgb}; }
inline constexpr Rgb kLitBusText{234, 119, 27};

// Everything after the background, title bar and exit button, in drawing order, for a control
// of the given width (the bay row stops at its right edge).
std::vector<ScreenPiece> LayOutScopeScreen(const ScopeScreenParameters& parameters, int width);

// Every image list the screen draws, for fetching them once.
std::vector<const wchar_t*> ScopeScreenListNames();

} // namespace qiro::channelscope

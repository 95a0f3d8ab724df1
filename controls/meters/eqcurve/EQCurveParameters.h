#pragma once

// The parametric EQ curve control's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::eqcurve {

// Bands 0 to 3 receive band parameters.
constexpr int kParameterBands = 4;

// Parameter ids of the parametric EQ curve, in the order of its parameter table. A band run
// holds bands 0-3: band b's frequency is BandFrequencies + b.
struct EQCurveId {
    enum : std::int16_t {
        LowShelf = 2,
        ControlName = 3,
        Colour4 = 4,
        Flag5 = 5,
        BellCount = 6,
        Colour7 = 7,
        FlaggedCurveColour = 8,
        Colour9 = 9,
        Flag10 = 10,
        DisplayRange = 11,
        LowestFrequency = 12,
        DrawStrokes = 13,
        StrokePitch = 14,
        HighShelf = 16,
        SeparateSums = 17,
        HighestFrequency = 18,
        ScaleBaseFrequency = 19,
        DbScaleStep = 20,
        Flag22 = 22,
        BorderActive = 40,
        SelectedBandHighlight = 41,
        LowCutFrequency = 42,
        HighCutFrequency = 43,
        LowCutOn = 44,
        HighCutOn = 45,
        SelectedBand = 46,
        WhiteFrame = 47,
        IsolationCopyStateFirst = 48,
        IsolationCopyIconFirst = 49,
        BandFrequencies = 50,
        BandQs = 60,
        BandGains = 70,
        BandFlags = 80,
        IsolationCopyStateSecond = 84,
        IsolationCopyIconSecond = 85,
        IsolationMarker = 86,
        Text = 87,
    };
};

// Every parameter with its default. "bool" ids store value == 1.
struct EQCurveParameters {
    bool lowShelf = true;         // band 0 is a low shelf, else a bell
    std::wstring name;            // "Small EQ" in it selects the compact layout
    int colour4 = 0x595959;       // stored only
    bool flag5 = false;           // stored only
    int bellCount = 2;            // bands between the first and the last
    int colour7 = 0x1E1EB4;       // stored only
    int flaggedColour = 0x3333FF; // pen of the flagged-bands curve
    int colour9 = 0x1E1E69;       // stored only
    bool flag10 = false;          // stored only
    double range = 15.0;          // dB at the top edge
    double lowestFrequency = 10.0;
    bool strokes = true; // false draws the 0 dB lines only
    int strokePitch = 1;
    bool highShelf = false;   // last band is a high shelf, else a bell
    bool separateSums = true; // flagged bands form their own curve
    double highestFrequency = 22000.0;
    double scaleBase = 20.0; // stored only
    int scaleStep = 6;       // stored only
    bool flag22 = false;     // stored only
    int borderActive = 0;    // not 0 draws the "Border Active" bars
    bool highlight = false;  // frame and white curve of the selected band
    double lowCut = 20.0;
    double highCut = 20000.0;
    bool lowCutOn = false;
    bool highCutOn = false;
    int selectedBand = 0; // 0 to 5, any other draws no highlight curve
    bool whiteFrame = false;
    int copyState = 0;
    int iconState = 0;
    std::array<double, kParameterBands> frequency{};
    std::array<double, kParameterBands> q{};
    std::array<double, kParameterBands> gain{};
    std::array<int, kParameterBands> flag{}; // not 0 is flagged
    int isolationState = 0;
    int isolationIconState = 0;
    int isolationMarker = 0; // above 0 draws both cut bars in "Isolation"
    std::wstring text;       // stored only
};

// Stores the value of a known id when the cell holds the id's kind; any other id or kind
// stores nothing and gives false.
bool SetEQCurveParameter(EQCurveParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// Ids whose value shapes the computed curve: the band parameters, the frequency range and the
// separate-sums flag. Setting one marks the curve for recomputation.
bool ShapesCurve(std::int16_t id);

// The name asks for the compact layout (no right-hand "Border Active" bar).
bool IsCompact(const std::wstring& name);

} // namespace qiro::eqcurve

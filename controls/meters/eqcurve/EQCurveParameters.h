#pragma once

// The parametric EQ curve control's parameter table, without any drawing. Pure.

#include "qiro/ValueCell.h"

#include <array>
#include <cstdint>
#include <string>

namespace qiro::eqcurve {

// Bands 0 to 3 receive band parameters.
constexpr int kParameterBands = 4;

// Every parameter with its default; the comment is the id. "bool" ids store value == 1.
struct EQCurveParameters {
    bool lowShelf = true;          // 2: band 0 is a low shelf, else a bell
    std::wstring name;             // 3: "Small EQ" in it selects the compact layout
    int colour4 = 0x595959;        // 4: stored only
    bool flag5 = false;            // 5: stored only
    int bellCount = 2;             // 6: bands between the first and the last
    int colour7 = 0x1E1EB4;        // 7: stored only
    int flaggedColour = 0x3333FF;  // 8: pen of the flagged-bands curve
    int colour9 = 0x1E1E69;        // 9: stored only
    bool flag10 = false;           // 10: stored only
    double range = 15.0;           // 11: dB at the top edge
    double lowestFrequency = 10.0; // 12
    bool strokes = true;           // 13: false draws the 0 dB lines only
    int strokePitch = 1;           // 14
    bool highShelf = false;        // 16: last band is a high shelf, else a bell
    bool separateSums = true;      // 17: flagged bands form their own curve
    double highestFrequency = 22000.0; // 18
    double scaleBase = 20.0;       // 19: stored only
    int scaleStep = 6;             // 20: stored only
    bool flag22 = false;           // 22: stored only
    int borderActive = 0;          // 40: not 0 draws the "Border Active" bars
    bool highlight = false;        // 41: frame and white curve of the selected band
    double lowCut = 20.0;          // 42
    double highCut = 20000.0;      // 43
    bool lowCutOn = false;         // 44
    bool highCutOn = false;        // 45
    int selectedBand = 0;          // 46: 0 to 5, any other draws no highlight curve
    bool whiteFrame = false;       // 47
    int copyState = 0;             // 48
    int iconState = 0;             // 49
    std::array<double, kParameterBands> frequency{}; // 50-53
    std::array<double, kParameterBands> q{};         // 60-63
    std::array<double, kParameterBands> gain{};      // 70-73
    std::array<int, kParameterBands> flag{};         // 80-83: not 0 is flagged
    int isolationState = 0;        // 84
    int isolationIconState = 0;    // 85
    int isolationMarker = 0;       // 86: above 0 draws both cut bars in "Isolation"
    std::wstring text;             // 87: stored only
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

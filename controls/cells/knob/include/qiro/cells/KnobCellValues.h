#pragma once

// The values the knob cells show, as texts and image numbers: what a band text names, what the
// band meters light, how frequencies and fixed-point numbers are written. Pure.

#include <string>

namespace qiro::cells {

// The text the value rectangle shows, its unit and its layout (0 left aligned, 2 right aligned).
struct CellValueText {
    std::wstring text;
    std::wstring unit;
    int layout = 0;
    friend bool operator==(const CellValueText&, const CellValueText&) = default;
};

} // namespace qiro::cells

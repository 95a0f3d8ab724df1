#pragma once

// Text a control drew, checked on its pixels without drawing the text again: where a line of
// text puts ink follows from its font's measurements (the advance of the text before each
// glyph and each glyph's black box) and from the box and format it is drawn with. A drawing
// helper that draws nothing, draws elsewhere, draws another text or in another colour fails;
// the glyphs' shapes themselves are not compared. For GoogleTest programs.

#include "qiro_testkit/Canvas.h"

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace qiro_testkit {

// One line of text as DrawTextW draws it with DT_SINGLELINE and DT_NOPREFIX.
struct DrawnText {
    std::wstring text;
    HFONT font = nullptr;
    // DrawTextW's rectangle: the text is placed in it and clipped to it.
    RECT box{};
    // DT_LEFT, DT_CENTER or DT_RIGHT; DT_VCENTER or at the top.
    UINT format = DT_LEFT;
    COLORREF colour = RGB(0xFF, 0xFF, 0xFF);
};

// The rectangle (right and bottom exclusive) the text's glyphs cover, clipped to its box; none
// when no glyph shows (an empty or blank text, or a box the glyphs miss).
std::optional<RECT> GlyphInkBox(const DrawnText& text);

// In area of the canvas: every pixel off the texts' glyph ink boxes (each widened by a pixel for
// anti-aliased edges) is as in ground; each text's ink -- its pixels that differ from ground --
// reaches each side of its glyph ink box (clipped to area) to within a pixel and holds the
// text's own colour.
void ExpectTextInk(const Canvas& canvas, const Canvas& ground, const RECT& area, const std::vector<DrawnText>& texts);

} // namespace qiro_testkit

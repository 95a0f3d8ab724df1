/*
 * Checks that text drawn on a canvas lands where its font's glyph metrics say it should.
 * GlyphInkBox predicts the bounding box of one DrawnText: it lays out the line the way DrawTextW
 * aligns it and joins the black boxes of its non-space glyphs. ExpectTextInk compares a canvas
 * with a ground canvas over an area, with three checks. Every differing pixel must lie within one
 * pixel of some predicted box, and each predicted box must match the ink actually found around it
 * within kTolerance. That ink must also include the text's own colour. Failures are reported as
 * gtest expectations that name the rectangles involved.
 */
#include "qiro_testkit/TextInk.h"

#include "qiro/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <cstdlib>
#include <sstream>

namespace qiro_testkit {

namespace {

// Anti-aliased edges and the rounding of glyph metrics stay within a pixel of the black box.
constexpr int kTolerance = 1;

std::optional<RECT> Intersection(const RECT& a, const RECT& b)
{
    const RECT both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    // Rectangles that only touch, or don't meet, have no intersection, since right and bottom are
    // exclusive.
    if (both.left >= both.right || both.top >= both.bottom) return std::nullopt;
    return both;
}

RECT Widened(const RECT& box, int by) { return RECT{box.left - by, box.top - by, box.right + by, box.bottom + by}; }

bool Inside(const RECT& box, LONG x, LONG y) { return x >= box.left && x < box.right && y >= box.top && y < box.bottom; }

int ExtentOf(HDC dc, const std::wstring& text, size_t length)
{
    SIZE size{0, 0};
    // Zero characters measure as zero without a call to GDI, which is the offset the first glyph
    // needs.
    if (length > 0) GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(length), &size);
    return size.cx;
}

std::string Describe(const RECT& box)
{
    std::ostringstream text;
    text << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
    return text.str();
}

// The pixels in window that differ from ground, as a bounding box.
std::optional<RECT> InkIn(const Canvas& canvas, const Canvas& ground, const RECT& window)
{
    std::optional<RECT> ink;
    for (LONG y = window.top; y < window.bottom; ++y) {
        for (LONG x = window.left; x < window.right; ++x) {
            // Only the window is scanned, so ink from a neighbouring text outside it does not
            // widen the box.
            if (canvas.pixel(x, y) == ground.pixel(x, y)) continue;
            if (!ink) ink = RECT{x, y, x + 1, y + 1};
            ink->left = std::min(ink->left, x);
            ink->top = std::min(ink->top, y);
            ink->right = std::max(ink->right, x + 1);
            ink->bottom = std::max(ink->bottom, y + 1);
        }
    }
    return ink;
}

} // namespace

std::optional<RECT> GlyphInkBox(const DrawnText& drawn)
{
    const qiro::MemoryDeviceContext dc(nullptr);
    const qiro::SelectionGuard font(dc.get(), drawn.font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    const std::wstring& text = drawn.text;
    const int width = ExtentOf(dc.get(), text, text.size());
    // Where the line's cell starts: DrawTextW centres with (left + right - width) / 2 and a line
    // as high as the font.
    LONG x = drawn.box.left;
    if ((drawn.format & DT_CENTER) != 0) x = (drawn.box.left + drawn.box.right - width) / 2;
    else if ((drawn.format & DT_RIGHT) != 0) x = drawn.box.right - width;
    LONG y = drawn.box.top;
    // Example: top 0, bottom 20 and tmHeight 16 give y = 0 + 10 - 8 = 2.
    if ((drawn.format & DT_VCENTER) != 0) y = drawn.box.top + (drawn.box.bottom - drawn.box.top) / 2 - metrics.tmHeight / 2;
    const LONG baseline = y + metrics.tmAscent;

    // The identity transform in FIXED form, with fraction 0 and whole part 1 on the diagonal.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    std::optional<RECT> ink;
    for (size_t i = 0; i < text.size(); ++i) {
        // Spaces have no ink and would only widen the box.
        if (std::iswspace(text[i]) != 0) continue;
        GLYPHMETRICS glyph{};
        // A character the font can't describe is skipped rather than failing the check.
        if (GetGlyphOutlineW(dc.get(), text[i], GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) continue;
        // The pen reaches character i after the extent of the first i characters. The glyph's
        // origin offset then moves it to the glyph's black box.
        const LONG left = x + ExtentOf(dc.get(), text, i) + glyph.gmptGlyphOrigin.x;
        // gmptGlyphOrigin.y counts upward from the baseline, so it is subtracted.
        const LONG top = baseline - glyph.gmptGlyphOrigin.y;
        const RECT box{left, top, left + static_cast<LONG>(glyph.gmBlackBoxX),
                       top + static_cast<LONG>(glyph.gmBlackBoxY)};
        if (!ink) ink = box;
        ink->left = std::min(ink->left, box.left);
        ink->top = std::min(ink->top, box.top);
        ink->right = std::max(ink->right, box.right);
        ink->bottom = std::max(ink->bottom, box.bottom);
    }
    if (!ink) return std::nullopt;
    // Ink clipped away by the text's own box is not expected, and a box with nothing left gives no
    // prediction.
    return Intersection(*ink, drawn.box);
}

void ExpectTextInk(const Canvas& canvas, const Canvas& ground, const RECT& area, const std::vector<DrawnText>& texts)
{
    std::vector<std::optional<RECT>> inkBoxes;
    std::vector<RECT> windows;
    for (const DrawnText& text : texts) {
        const std::optional<RECT> glyphs = GlyphInkBox(text);
        // A text with no glyphs inside the area gets no window and is skipped in the per-text
        // checks below.
        inkBoxes.push_back(glyphs ? Intersection(*glyphs, area) : std::nullopt);
        if (inkBoxes.back()) windows.push_back(Widened(*inkBoxes.back(), kTolerance));
    }

    int offGround = 0;
    POINT first{-1, -1};
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            const bool inAWindow =
                std::any_of(windows.begin(), windows.end(), [x, y](const RECT& w) { return Inside(w, x, y); });
            // A pixel is stray only if it differs from ground and lies in no widened text box.
            if (inAWindow || canvas.pixel(x, y) == ground.pixel(x, y)) continue;
            // offGround counts every stray pixel, while first keeps the earliest one in row order
            // for the message.
            if (offGround++ == 0) first = POINT{x, y};
        }
    }
    EXPECT_EQ(offGround, 0) << "pixels drawn off the texts in " << Describe(area) << ", the first at (" << first.x
                            << ", " << first.y << ")";

    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(texts[i].text));
        if (!inkBoxes[i]) continue;
        const RECT expected = *inkBoxes[i];
        // The widened box always meets area, because expected lies inside area, so the dereference
        // has a value.
        const RECT window = *Intersection(Widened(expected, kTolerance), area);
        const std::optional<RECT> ink = InkIn(canvas, ground, window);
        if (!ink) {
            ADD_FAILURE() << "no ink in " << Describe(window);
            continue;
        }
        // Each edge may be off by up to kTolerance: ink with left 9 matches a predicted left of
        // 10.
        const bool matches = std::abs(ink->left - expected.left) <= kTolerance &&
                             std::abs(ink->top - expected.top) <= kTolerance &&
                             std::abs(ink->right - expected.right) <= kTolerance &&
                             std::abs(ink->bottom - expected.bottom) <= kTolerance;
        EXPECT_TRUE(matches) << "ink " << Describe(*ink) << ", glyphs " << Describe(expected);
        // Anti-aliasing can tint the edge pixels, so only one pixel of the exact colour is
        // required.
        EXPECT_GT(canvas.count(texts[i].colour, window), 0) << "no pixel of the text's colour";
    }
}

} // namespace qiro_testkit

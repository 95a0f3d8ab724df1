#include "KeyboardLabel.h"

#include "qiro/drawing/ClampToInt.h"

#include <algorithm>

namespace qiro::screens {

using qiro::drawing::ClampToIntRange;

namespace {

constexpr long long kHeadCharacters = 6;
// The text keeps 3 px from the field's left edge.
constexpr int kLeftInset = 3;

// Draws the pieces of one part, advancing the rectangle's free edge by each piece's width.
class PieceWriter {
public:
    PieceWriter(qiro::drawing::Box rect, bool rightAligned, const std::function<int(const std::wstring&)>& measure,
                std::vector<LabelPiece>& pieces)
        : rect_(rect), right_(rightAligned), measure_(measure), pieces_(pieces)
    {
    }

    void Write(const std::wstring& text, LabelInk ink)
    {
        if (text.empty()) return;
        pieces_.push_back(LabelPiece{text, rect_, ink, right_});
        const long long width = measure_(text);
        if (right_) {
            rect_.right = ClampToIntRange(rect_.right - width);
        } else {
            rect_.left = ClampToIntRange(rect_.left + width);
        }
    }

    // A part with the cursor at `at` within it: in reading order for left alignment, from the
    // end for right alignment.
    void WriteWithCursor(const std::wstring& part, LabelInk ink, std::size_t at)
    {
        const std::wstring before = part.substr(0, at);
        const std::wstring after = part.substr(at);
        Write(right_ ? after : before, ink);
        Write(kCursorGlyph, LabelInk::Cursor);
        Write(right_ ? before : after, ink);
    }

private:
    qiro::drawing::Box rect_;
    bool right_;
    const std::function<int(const std::wstring&)>& measure_;
    std::vector<LabelPiece>& pieces_;
};

// How many leading characters go: one at a time while the rest is at least as wide as the field
// and (for an active label) fewer than the cursor index have gone. A text grows no narrower when
// a character is added in front, so the first count at which the rest fits is found by halving
// the range instead of measuring every shorter text in turn; the count is the same.
long long LeadingCharactersToDrop(const std::wstring& text, long long fieldWidth, bool active, int cursor,
                                  const std::function<int(const std::wstring&)>& measure)
{
    const long long length = static_cast<long long>(text.size());
    const long long limit = active ? std::clamp<long long>(cursor, 0, length) : length;
    auto fits = [&](long long dropped) {
        return dropped >= length || measure(text.substr(static_cast<std::size_t>(dropped))) < fieldWidth;
    };
    if (fits(0)) return 0;
    // fits(low) is false; the answer lies in (low, limit], or is limit when nothing there fits.
    long long low = 0;
    long long high = limit;
    if (!fits(high)) return high;
    while (high - low > 1) {
        const long long middle = low + (high - low) / 2;
        if (fits(middle)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

} // namespace

LabelLayout LayOutLabel(const std::wstring& text, const qiro::drawing::Box& rect, bool active, int cursor,
                        bool showCursor, const std::function<int(const std::wstring&)>& measure)
{
    LabelLayout layout;
    const long long fieldWidth = static_cast<long long>(rect.right) - rect.left;
    const long long removed = LeadingCharactersToDrop(text, fieldWidth, active, cursor, measure);
    const std::wstring shown = text.substr(static_cast<std::size_t>(removed));
    const long long remaining = static_cast<long long>(shown.size());
    const long long headLength = std::max(0LL, std::min(remaining, kHeadCharacters - removed));
    const long long cursorAt = std::max(0LL, std::min(static_cast<long long>(cursor) - removed, remaining));
    const bool rightAligned = !(removed == 0 || (active && removed == cursor));
    layout.removed = removed;
    layout.headLength = headLength;
    layout.cursorAt = cursorAt;
    layout.rightAligned = rightAligned;

    qiro::drawing::Box free = rect;
    free.left = ClampToIntRange(static_cast<long long>(free.left) + kLeftInset);
    const std::wstring head = shown.substr(0, static_cast<std::size_t>(headLength));
    const std::wstring tail = shown.substr(static_cast<std::size_t>(headLength));
    const bool withCursor = active && showCursor;
    const bool cursorInHead = headLength >= cursorAt;

    PieceWriter writer(free, rightAligned, measure, layout.pieces);
    auto writePart = [&](const std::wstring& part, LabelInk ink, bool holdsCursor, long long at) {
        if (withCursor && holdsCursor) {
            writer.WriteWithCursor(part, ink, static_cast<std::size_t>(at));
        } else {
            writer.Write(part, ink);
        }
    };
    if (rightAligned) {
        writePart(tail, LabelInk::Second, !cursorInHead, cursorAt - headLength);
        writePart(head, LabelInk::First, cursorInHead, cursorAt);
    } else {
        writePart(head, LabelInk::First, cursorInHead, cursorAt);
        writePart(tail, LabelInk::Second, !cursorInHead, cursorAt - headLength);
    }
    return layout;
}

} // namespace qiro::screens

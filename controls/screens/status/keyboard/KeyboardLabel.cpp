#include "KeyboardLabel.h"

#include <algorithm>
#include <climits>

namespace qiro::screens {

namespace {

constexpr long long kHeadCharacters = 6;
// The text keeps 3 px from the field's left edge.
constexpr int kLeftInset = 3;

int ToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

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
            rect_.right = ToInt(rect_.right - width);
        } else {
            rect_.left = ToInt(rect_.left + width);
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

} // namespace

LabelLayout LayOutLabel(const std::wstring& text, const qiro::drawing::Box& rect, bool active, int cursor,
                        bool showCursor, const std::function<int(const std::wstring&)>& measure)
{
    LabelLayout layout;
    std::wstring shown = text;
    const long long fieldWidth = static_cast<long long>(rect.right) - rect.left;
    long long removed = 0;
    while (!shown.empty() && measure(shown) >= fieldWidth && (!active || removed < cursor)) {
        shown.erase(0, 1);
        ++removed;
    }
    const long long remaining = static_cast<long long>(shown.size());
    const long long headLength = std::max(0LL, std::min(remaining, kHeadCharacters - removed));
    const long long cursorAt = std::max(0LL, std::min(static_cast<long long>(cursor) - removed, remaining));
    const bool rightAligned = !(removed == 0 || (active && removed == cursor));
    layout.removed = removed;
    layout.headLength = headLength;
    layout.cursorAt = cursorAt;
    layout.rightAligned = rightAligned;

    qiro::drawing::Box free = rect;
    free.left = ToInt(static_cast<long long>(free.left) + kLeftInset);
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

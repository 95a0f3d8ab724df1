/*
 * Add groups each box's RECT under its colour, in the order colours first appear, by a linear
 * search over the groups. Fill then makes one solid brush per group, selects it once,
 * pattern-copies every box of that group and empties the batch.
 */
#include "qiro/meters/BoxBatch.h"

#include "qiro/Gdi.h"

#include <algorithm>

namespace qiro::meters {

void BoxBatch::Add(const qiro::drawing::Box& box, COLORREF colour)
{
    if (box.width() <= 0 || box.height() <= 0) return;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.colour == colour; });
    // A new colour goes to the end, so the groups are filled in the order their colours first
    // arrived.
    if (group == groups.end()) group = groups.insert(groups.end(), Group{colour, {}});
    group->rects.push_back(RECT{box.left, box.top, box.right, box.bottom});
}

void BoxBatch::Fill(HDC dc)
{
    for (Group& group : groups) {
        if (group.rects.empty()) continue;
        const qiro::Brush brush = qiro::MakeSolidBrush(group.colour);
        // The guard is declared after the brush, so it ends first and the brush is unselected
        // before it is released.
        const qiro::SelectionGuard select(dc, brush.get());
        for (const RECT& r : group.rects) PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, PATCOPY);
    }
    // Clearing the groups themselves means the next paint starts with no colours and makes no
    // brush for an old one.
    groups.clear();
}

} // namespace qiro::meters

#pragma once

// Fills many small boxes with few GDI objects: a meter fills hundreds of segments per paint.
// Under Wine one FillRect costs several times what a pattern copy with a brush already selected
// costs (and a region of many boxes filled at once costs more still), so the boxes of one colour
// are copied with one brush, selected once. The boxes of a batch must not overlap (the order of
// the colours would then decide); the caller fills a batch before drawing over its boxes.

#include "qiro/drawing/Box.h"

#include <vector>

#include <windows.h>

namespace qiro::meters {

class BoxBatch {
public:
    // Boxes without width or height are left out.
    void Add(const qiro::drawing::Box& box, COLORREF colour);
    // Fills every colour's boxes and empties the batch.
    void Fill(HDC dc);

private:
    struct Group {
        COLORREF colour;
        std::vector<RECT> rects;
    };
    std::vector<Group> groups;
};

} // namespace qiro::meters

#pragma once

// Fills many small boxes with few GDI calls: a meter lights hundreds of segments per paint, and
// under Wine each fill costs about half a microsecond however small it is. The boxes of one
// colour become one region, filled once. The boxes of a batch must not overlap (the order of
// the colours would then decide); the caller fills a batch before drawing over its boxes.

#include "qiro/drawing/Box.h"

#include <utility>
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
    std::vector<unsigned char> regionData;
};

} // namespace qiro::meters

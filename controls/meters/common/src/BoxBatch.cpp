#include "qiro/meters/BoxBatch.h"

#include "qiro/Gdi.h"

#include <algorithm>
#include <cstring>

namespace qiro::meters {

void BoxBatch::Add(const qiro::drawing::Box& box, COLORREF colour)
{
    if (box.width() <= 0 || box.height() <= 0) return;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.colour == colour; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{colour, {}});
    group->rects.push_back(RECT{box.left, box.top, box.right, box.bottom});
}

void BoxBatch::Fill(HDC dc)
{
    for (Group& group : groups) {
        if (group.rects.empty()) continue;
        RGNDATAHEADER header{};
        header.dwSize = sizeof(header);
        header.iType = RDH_RECTANGLES;
        header.nCount = static_cast<DWORD>(group.rects.size());
        header.nRgnSize = static_cast<DWORD>(group.rects.size() * sizeof(RECT));
        header.rcBound = group.rects.front();
        for (const RECT& r : group.rects) {
            header.rcBound.left = std::min(header.rcBound.left, r.left);
            header.rcBound.top = std::min(header.rcBound.top, r.top);
            header.rcBound.right = std::max(header.rcBound.right, r.right);
            header.rcBound.bottom = std::max(header.rcBound.bottom, r.bottom);
        }
        regionData.resize(sizeof(header) + header.nRgnSize);
        std::memcpy(regionData.data(), &header, sizeof(header));
        std::memcpy(regionData.data() + sizeof(header), group.rects.data(), header.nRgnSize);
        const qiro::GdiObject<HRGN> region(
            ExtCreateRegion(nullptr, static_cast<DWORD>(regionData.size()), reinterpret_cast<const RGNDATA*>(regionData.data())));
        const qiro::Brush brush = qiro::MakeSolidBrush(group.colour);
        if (region && brush) FillRgn(dc, region.get(), brush.get());
    }
    groups.clear();
}

} // namespace qiro::meters

#include "qiro_testkit/RecordingImageList.h"

#include "qiro/ControlBase.h"

namespace qiro_testkit {

RecordingImageList::RecordingImageList(int width, int height, int count, bool is32Bit, COLORREF baseColour)
    : width_(width), height_(height), count_(count), is32Bit_(is32Bit), baseColour_(baseColour)
{
}

COLORREF RecordingImageList::FrameColour(int index) const
{
    return RGB(GetRValue(baseColour_), GetGValue(baseColour_), (index * 16 + 8) & 0xFF);
}

void RecordingImageList::Paint(HDC dc, int index, const POINT& at)
{
    // Like a real list, an index outside the strip draws nothing.
    if (index < 0 || index >= count_) return;
    FillSolid(dc, RECT{at.x, at.y, at.x + width_, at.y + height_}, FrameColour(index));
}

void RecordingImageList::DrawImage(HDC dc, int index, const POINT& at, UINT style)
{
    calls_.push_back({DrawKind::Plain, index, at, style});
    Paint(dc, index, at);
}

void RecordingImageList::DrawImageEx(HDC dc, int index, const POINT& at, COLORREF, COLORREF, UINT style)
{
    calls_.push_back({DrawKind::Extended, index, at, style});
    Paint(dc, index, at);
}

void RecordingImageList::DrawImageAlpha(HDC dc, int index, const POINT& at)
{
    calls_.push_back({DrawKind::Alpha, index, at, 0});
    Paint(dc, index, at);
}

} // namespace qiro_testkit
